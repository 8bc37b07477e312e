/*
 * Gathers waiting links into tables of four and stands between each link and its table. A link
 * enters room_ with "matching"; FormTable then moves the waiting links into an Entry, whose table
 * sends, sets timers and expels through callbacks that point back into that Entry. Later messages
 * find their seat through TableOf and are passed on with the seat number. Links are held as raw
 * pointers, so OnClosed has to run before a link goes away, while the seat's user id and token
 * stay for Rejoin.
 */
#include "standin/MahjongReferee.h"

#include <algorithm>

#include "standin/TextCipher.h"

namespace standin {

// Lives on the heap because the table's callbacks keep its address, which must hold still while
// tables_ grows. The table is declared last and so is destroyed first, before the timer and seats
// its callbacks use.
struct MahjongReferee::Entry {
    std::array<Seat, 4> seats;
    RefereeTimer timer;
    std::unique_ptr<mahjong::MahjongTable> table;
};

MahjongReferee::MahjongReferee(RefereeHost& host, MahjongRefereeOptions options)
    : host_(host), options_(std::move(options)), fillTimer_(host.MakeTimer()) {
    // With a vector of any other size encipherResult stays unset, and the table sends its result
    // as plain JSON. The lambda holds its own copy of the cipher, so it outlives this block.
    if (!options_.table.encipherResult && options_.resultIv.size() == 16) {
        const TextCipher cipher(options_.resultPassPhrase, options_.resultIv);
        options_.table.encipherResult = [cipher](const std::string& json) {
            // A failed encryption yields an empty result text, not the plain JSON.
            return cipher.Encrypt(json).value_or("");
        };
    }
}

// Defaulted here, where Entry is complete, as the unique_ptrs in tables_ need for deletion.
MahjongReferee::~MahjongReferee() = default;

const mahjong::MahjongTable& MahjongReferee::Table(size_t i) const {
    return *tables_.at(i)->table;
}

// Sets seat only when the link is found. Finished tables are searched too, so a link still seated
// at one cannot enter the room again.
MahjongReferee::Entry* MahjongReferee::TableOf(const RefereeLink& link, int& seat) {
    for (auto& entry : tables_) {
        for (int s = 0; s < 4; ++s) {
            if (entry->seats[s].link == &link) {
                seat = s;
                return entry.get();
            }
        }
    }
    return nullptr;
}

void MahjongReferee::BroadcastRoom() {
    const Bytes fields = MatchWriter().Byte(static_cast<uint8_t>(room_.size())).Byte(4).Data();
    for (RefereeLink* link : room_) link->Send("noticeMatching", fields);
}

void MahjongReferee::OnMessage(RefereeLink& link, const std::string& name, const Bytes& fields) {
    if (name == "matching") {
        int seat = 0;
        if (TableOf(link, seat) || std::find(room_.begin(), room_.end(), &link) != room_.end()) return;
        link.Send("successMatching", {});
        room_.push_back(&link);
        BroadcastRoom();
        if (room_.size() >= 4) {
            FormTable();
        } else if (room_.size() == 1) {
            fillTimer_(options_.fillAfter, [this] { FormTable(); });
        }
        return;
    }
    if (name == "ochimodori") {
        Rejoin(link);
        return;
    }
    int seat = 0;
    Entry* entry = TableOf(link, seat);
    if (!entry) return;
    if (name == "talk") {
        MatchReader r(fields);
        if (const auto stamp = r.Int()) {
            const Bytes notice = MatchWriter().Byte(static_cast<uint8_t>(seat)).Int(*stamp).Data();
            for (const Seat& s : entry->seats) {
                if (s.link) s.link->Send("noticeTalk", notice);
            }
        }
    } else if (name == "switchCyalume") {
        MatchReader r(fields);
        const auto index = r.Byte();
        const auto on = r.Byte();
        if (index && on) {
            auto& lit = entry->seats[seat].litSticks;
            // Erasing first keeps an index from being listed twice: with 2 and 5 lit, switching 2
            // on again gives 5, 2.
            lit.erase(std::remove(lit.begin(), lit.end(), *index), lit.end());
            if (*on) lit.push_back(*index);
        }
    } else if (name == "shakeCyalume") {
        // No seat brings glow sticks to a refereed table, so a shake waves none.
        const Bytes notice = MatchWriter().Byte(static_cast<uint8_t>(seat)).Byte(0).Data();
        for (const Seat& s : entry->seats) {
            if (s.link) s.link->Send("noticeShakeCyalume", notice);
        }
    } else {
        entry->table->OnMessage(seat, name, fields);
    }
}

void MahjongReferee::OnClosed(RefereeLink& link) {
    room_.erase(std::remove(room_.begin(), room_.end(), &link), room_.end());
    int seat = 0;
    if (Entry* entry = TableOf(link, seat)) {
        // Cleared before SetConnected, whose follow-up notices would otherwise go to the closed
        // link.
        entry->seats[seat].link = nullptr;
        entry->table->SetConnected(seat, false);
    }
}

Bytes MahjongReferee::MatchingComplete(const std::array<Seat, 4>& seats,
                                       const std::array<mahjong::TableSeat, 4>& kinds) const {
    MatchWriter w;
    for (int s = 0; s < 4; ++s) {
        const bool human = kinds[s].human;
        w.String8(human ? options_.encryptUserId(seats[s].userId) : "cpu" + std::to_string(s));
        w.Int(0).Int(human ? 1 : 100 + s).Int(0).Int(0).Int(1).Int(0);  // card, icon, title, count, rank,
                                                                        // type
        w.String8(kinds[s].name).Int(100).Int(options_.table.startScore);
    }
    w.Byte(0);                // stamps
    w.Byte(0);                // bonus time
    w.Byte(0).Int(0).Int(0);  // no limited-time event
    w.Int(0);                 // home member
    w.Byte(0).Byte(0);        // the tail: nothing, no glow sticks
    return w.Data();
}

void MahjongReferee::FormTable() {
    if (room_.empty()) return;
    auto entry = std::make_unique<Entry>();
    std::array<mahjong::TableSeat, 4> kinds;
    for (int s = 0; s < 4; ++s) {
        // Seats follow arrival: with two links waiting, seats 0 and 1 become Player1 and Player2,
        // seats 2 and 3 CPU3 and CPU4.
        if (s < static_cast<int>(room_.size())) {
            RefereeLink* link = room_[s];
            entry->seats[s].link = link;
            entry->seats[s].userId = link->userId;
            entry->seats[s].token = link->token;
            kinds[s] = {true, "Player" + std::to_string(s + 1)};
        } else {
            kinds[s] = {false, "CPU" + std::to_string(s + 1)};
        }
    }
    room_.clear();
    const Bytes complete = MatchingComplete(entry->seats, kinds);
    for (Seat& seat : entry->seats) {
        // Kept with the seat because Rejoin has to send it again.
        seat.matchingComplete = complete;
        if (seat.link) seat.link->Send("noticeMatchingComplete", complete);
    }
    mahjong::TableOptions tableOptions = options_.table;
    // tables_ does not hold this entry yet, so the first table gets options_.seed itself and the
    // third options_.seed + 2.
    tableOptions.seed = options_.seed + tables_.size();
    entry->timer = host_.MakeTimer();
    Entry* raw = entry.get();
    entry->table = std::make_unique<mahjong::MahjongTable>(
        tableOptions, kinds,
        [raw](int seat, const std::string& name, const Bytes& fields) {
            for (int s = 0; s < 4; ++s) {
                // A negative seat addresses the whole table; seats without a link are skipped.
                if ((seat < 0 || seat == s) && raw->seats[s].link) raw->seats[s].link->Send(name, fields);
            }
        },
        [raw](std::chrono::milliseconds delay, std::function<void()> fn) {
            raw->timer(delay, std::move(fn));
        },
        [raw](int seat, const std::string& why) {
            RefereeLink* link = raw->seats[seat].link;
            if (!link) return;
            link->Send("noticeError",
                       MatchWriter().Byte(1).Int(900).Byte(0).String8("不正な和了です: " + why).Data());
            // Cleared before Close, so that OnClosed for this link finds no seat here; the table
            // marks the seat as disconnected itself.
            raw->seats[seat].link = nullptr;
            link->Close();
        });
    tables_.push_back(std::move(entry));
    raw->table->Start();
}

void MahjongReferee::Rejoin(RefereeLink& link) {
    for (auto& entry : tables_) {
        if (entry->table->Finished()) continue;
        for (int s = 0; s < 4; ++s) {
            Seat& seat = entry->seats[s];
            // The seat is the player's only with the same user id and match token.
            if (seat.matchingComplete.empty() || seat.userId != link.userId || seat.token != link.token)
                continue;
            if (seat.token.empty()) continue;
            // Once seat.link is replaced, a later OnClosed for the old link no longer matches this
            // seat and cannot disconnect the player.
            if (seat.link && seat.link != &link) seat.link->Close();
            seat.link = &link;
            std::vector<std::pair<std::string, Bytes>> saved = {
                {"noticeMatchingComplete", seat.matchingComplete}};
            // The log begins with the current hand's noticeHaipai, so the replay restores this
            // hand and not the earlier ones.
            const auto& log = entry->table->HandLog();
            saved.insert(saved.end(), log.begin(), log.end());
            MatchWriter w;
            w.Short(static_cast<int16_t>(saved.size()));
            for (const auto& [name, fields] : saved) {
                w.String8(name).Int(static_cast<int32_t>(fields.size())).Raw(fields);
            }
            // The bank is sent as a signed 16-bit number, so 40000 ms goes out as 32767.
            const int bank = std::min(entry->table->TimeBankMs(s), 32767);
            w.Short(static_cast<int16_t>(bank)).Short(10000).Short(0);
            link.Send("successOchimodori", w.Data());
            entry->table->SetConnected(s, true);
            return;
        }
    }
    link.Send("noticeError", MatchWriter().Byte(1).Int(901).Byte(0).String8("対戦は終了しています。").Data());
}

}  // namespace standin
