// Writes the packaged placeholder sounds as Ogg Vorbis into a folder: music (an intro and its loop, and
// loops alone), a jingle, the standard effects, and member voice lines as short chimes, both the
// packaged lines and the folders the bundle tool turns into voice bundles. Everything is synthesised
// here at build time from sine tones; nothing is copied from anywhere. The output is the same on every
// run (fixed stream serials, no time stamps).
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// One note: start and length in seconds, frequency in Hz, level 0-1.
struct Note {
    double start, length, frequency, level;
};

// Mono samples of the notes, each with a short attack and an exponential decay, so nothing clicks.
std::vector<float> Render(double seconds, const std::vector<Note>& notes) {
    std::vector<float> out(static_cast<size_t>(seconds * kRate), 0.0f);
    for (const Note& n : notes) {
        const size_t first = static_cast<size_t>(n.start * kRate);
        const size_t count = static_cast<size_t>(n.length * kRate);
        for (size_t i = 0; i < count && first + i < out.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double attack = std::min(1.0, t / 0.005);
            const double release = std::min(1.0, (n.length - t) / 0.02);
            const double decay = std::exp(-3.0 * t / n.length);
            const double tone =
                std::sin(2 * kPi * n.frequency * t) + 0.3 * std::sin(4 * kPi * n.frequency * t);
            out[first + i] += static_cast<float>(n.level * attack * release * decay * tone / 1.3);
        }
    }
    return out;
}

// A loop must end where it starts: its notes are laid so the last one has died away by the end.
std::vector<Note> Arpeggio(double seconds, double step, const std::vector<double>& frequencies,
                           double level) {
    std::vector<Note> notes;
    size_t k = 0;
    for (double t = 0; t + step <= seconds + 1e-9; t += step, ++k)
        notes.push_back({t, step * 0.95, frequencies[k % frequencies.size()], level});
    return notes;
}

double Semitone(double base, int steps) {
    return base * std::pow(2.0, steps / 12.0);
}

class OggWriter {
public:
    explicit OggWriter(std::filesystem::path root) : root_(std::move(root)) {}

    bool Write(const std::string& path, const std::vector<float>& samples) {
        const std::filesystem::path file = root_ / path;
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        std::FILE* out = std::fopen(file.string().c_str(), "wb");
        if (!out) return Fail(path);
        vorbis_info info;
        vorbis_info_init(&info);
        bool ok = vorbis_encode_init_vbr(&info, 1, kRate, 0.2f) == 0;
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        vorbis_comment_add_tag(&comment, "ENCODER", "zep52-sounds");
        vorbis_dsp_state dsp;
        vorbis_block block;
        ogg_stream_state stream;
        ogg_page page;
        ogg_packet packet;
        if (ok) {
            vorbis_analysis_init(&dsp, &info);
            vorbis_block_init(&dsp, &block);
            ogg_stream_init(&stream, ++serial_);
            ogg_packet header, headerComment, headerCode;
            vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
            ogg_stream_packetin(&stream, &header);
            ogg_stream_packetin(&stream, &headerComment);
            ogg_stream_packetin(&stream, &headerCode);
            while (ogg_stream_flush(&stream, &page)) ok = Put(out, page) && ok;
            // Fed in blocks, then the end of stream.
            size_t fed = 0;
            bool ended = false;
            while (!ended) {
                const size_t n = std::min<size_t>(4096, samples.size() - fed);
                if (n > 0) {
                    float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
                    for (size_t i = 0; i < n; ++i) buffer[0][i] = samples[fed + i];
                    vorbis_analysis_wrote(&dsp, static_cast<int>(n));
                    fed += n;
                } else {
                    vorbis_analysis_wrote(&dsp, 0);
                }
                while (vorbis_analysis_blockout(&dsp, &block) == 1) {
                    vorbis_analysis(&block, nullptr);
                    vorbis_bitrate_addblock(&block);
                    while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                        ogg_stream_packetin(&stream, &packet);
                        while (ogg_stream_pageout(&stream, &page)) {
                            ok = Put(out, page) && ok;
                            if (ogg_page_eos(&page)) ended = true;
                        }
                    }
                }
                if (n == 0 && !ended) {
                    while (ogg_stream_flush(&stream, &page)) ok = Put(out, page) && ok;
                    ended = true;
                }
            }
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
        ok = std::fclose(out) == 0 && ok;
        return ok ? true : Fail(path);
    }
    bool Ok() const { return ok_; }

private:
    static bool Put(std::FILE* out, const ogg_page& page) {
        return std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out) ==
                   static_cast<size_t>(page.header_len) &&
               std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out) ==
                   static_cast<size_t>(page.body_len);
    }
    bool Fail(const std::string& path) {
        std::fprintf(stderr, "zep52-sounds: could not write %s\n", path.c_str());
        ok_ = false;
        return false;
    }

    std::filesystem::path root_;
    int serial_ = 5200;
    bool ok_ = true;
};

std::string Digits(int value, int width) {
    std::string text = std::to_string(value);
    return std::string(text.size() < static_cast<size_t>(width) ? width - text.size() : 0, '0') + text;
}

// The out-game lines of a member's voice bundle.
std::vector<int> OutGameLines() {
    std::vector<int> ids = {1, 2};
    for (int id = 151; id <= 183; ++id) ids.push_back(id);
    ids.push_back(11004);
    return ids;
}

// A chime for a member's line: its pitch from the member, its rhythm from the line.
std::vector<float> Chime(int member, int line) {
    const double base = Semitone(392.0, member % 12);
    const int steps[] = {0, 4, 7, 12};
    std::vector<Note> notes;
    for (int k = 0; k < 2 + line % 3; ++k)
        notes.push_back({k * 0.12, 0.3, Semitone(base, steps[(line + k) % 4]), 0.5});
    return Render(0.6, notes);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zep52-sounds <output folder>\n");
        return 2;
    }
    OggWriter out(argv[1]);
    const double a = 220.0;
    const std::vector<double> major = {a, Semitone(a, 4), Semitone(a, 7), Semitone(a, 12)};
    const std::vector<double> minor = {a, Semitone(a, 3), Semitone(a, 7), Semitone(a, 10)};
    // Music: the title piece starts with an intro of 3.2 s that leads into its 4 s loop.
    out.Write("Sound/bgm_title_intro.ogg",
              Render(3.2, Arpeggio(3.2, 0.4, {a, Semitone(a, 2), Semitone(a, 4), Semitone(a, 5)}, 0.3)));
    out.Write("Sound/bgm_title_loop.ogg", Render(4.0, Arpeggio(4.0, 0.25, major, 0.3)));
    out.Write("Sound/bgm_home_loop.ogg",
              Render(4.0, Arpeggio(4.0, 0.5, {Semitone(a, 5), Semitone(a, 9), Semitone(a, 12)}, 0.3)));
    out.Write("Sound/bgm_mahjong_loop.ogg", Render(4.0, Arpeggio(4.0, 0.2, minor, 0.25)));
    out.Write("Sound/bgm_babanuki_loop.ogg",
              Render(4.0, Arpeggio(4.0, 0.3, {a, Semitone(a, 5), Semitone(a, 7)}, 0.25)));
    // The win jingle: a rising fanfare.
    out.Write("Sound/jingle_win.ogg", Render(1.6, {{0, 0.2, 523.25, 0.5},
                                                   {0.2, 0.2, 659.25, 0.5},
                                                   {0.4, 0.2, 783.99, 0.5},
                                                   {0.6, 1.0, 1046.5, 0.6}}));
    // Effects.
    out.Write("Sound/se_button.ogg", Render(0.12, {{0, 0.1, 1318.5, 0.5}}));
    out.Write("Sound/se_cancel.ogg", Render(0.18, {{0, 0.08, 880, 0.5}, {0.08, 0.1, 659.25, 0.5}}));
    out.Write("Sound/se_error.ogg", Render(0.35, {{0, 0.15, 220, 0.6}, {0.17, 0.15, 207.65, 0.6}}));
    out.Write("Sound/se_tsumo.ogg", Render(0.15, {{0, 0.12, 987.77, 0.4}}));
    out.Write("Sound/se_dahai.ogg", Render(0.1, {{0, 0.08, 392, 0.6}}));
    // The mahjong introduction: a guest celebrity steps in, a drum roll into a bright chord.
    out.Write("Sound/se_geinin_show.ogg", Render(0.9, {{0, 0.05, 196, 0.4},
                                                       {0.06, 0.05, 196, 0.4},
                                                       {0.12, 0.05, 220, 0.4},
                                                       {0.18, 0.05, 246.94, 0.4},
                                                       {0.26, 0.6, 783.99, 0.4},
                                                       {0.26, 0.6, 987.77, 0.35},
                                                       {0.26, 0.6, 1174.66, 0.3}}));
    // The Old Maid table: a card dealt and a pair thrown, a seat's finish and loss, the joker taken and
    // given, the joker glasses, the shuffle item and the roulette's hit and miss.
    out.Write("Sound/se_card_deal.ogg", Render(0.08, {{0, 0.06, 1174.66, 0.3}}));
    out.Write("Sound/se_card_drop.ogg", Render(0.18, {{0, 0.07, 698.46, 0.4}, {0.08, 0.09, 523.25, 0.4}}));
    out.Write("Sound/se_oldmaid_agari.ogg",
              Render(0.8, {{0, 0.15, 523.25, 0.5}, {0.15, 0.15, 659.25, 0.5}, {0.3, 0.45, 1046.5, 0.5}}));
    out.Write("Sound/se_oldmaid_lose.ogg", Render(0.9, {{0, 0.3, 392, 0.5}, {0.3, 0.55, 277.18, 0.5}}));
    out.Write("Sound/se_oldmaid_take_joker.ogg",
              Render(0.5, {{0, 0.12, 311.13, 0.6}, {0.12, 0.12, 293.66, 0.6}, {0.24, 0.24, 233.08, 0.6}}));
    out.Write("Sound/se_oldmaid_give_joker.ogg",
              Render(0.45, {{0, 0.12, 587.33, 0.5}, {0.12, 0.12, 698.46, 0.5}, {0.24, 0.2, 880, 0.5}}));
    out.Write("Sound/se_oldmaid_joker_glasses.ogg",
              Render(0.5, {{0, 0.25, 1318.5, 0.35}, {0.1, 0.35, 1760, 0.3}}));
    out.Write(
        "Sound/se_oldmaid_shuffle.ogg",
        Render(0.5, Arpeggio(0.5, 0.05, {440, Semitone(440, 2), Semitone(440, 4), Semitone(440, 7)}, 0.3)));
    out.Write("Sound/se_shuffle_hit.ogg", Render(0.6, {{0, 0.2, 783.99, 0.5}, {0.18, 0.4, 1046.5, 0.5}}));
    out.Write("Sound/se_shuffle_miss.ogg", Render(0.6, {{0, 0.25, 349.23, 0.5}, {0.25, 0.35, 329.63, 0.5}}));
    // The first result screen: the cheer, a panel sliding in, a bonus mark, the count-up tick (played in a
    // loop while the bar fills) and a rank-up.
    out.Write("Sound/se_result_cheer.ogg",
              Render(1.0, {{0, 0.9, 523.25, 0.3}, {0, 0.9, 659.25, 0.3}, {0, 0.9, 783.99, 0.3}}));
    out.Write("Sound/se_result_panel.ogg", Render(0.12, {{0, 0.1, 987.77, 0.35}}));
    out.Write("Sound/se_result_bonus.ogg", Render(0.25, {{0, 0.1, 1318.5, 0.4}, {0.1, 0.14, 1567.98, 0.4}}));
    out.Write("Sound/se_result_countup.ogg", Render(0.1, {{0, 0.04, 1760, 0.25}, {0.05, 0.04, 1760, 0.25}}));
    out.Write("Sound/se_result_levelup.ogg", Render(1.0, {{0, 0.15, 659.25, 0.5},
                                                          {0.15, 0.15, 783.99, 0.5},
                                                          {0.3, 0.15, 987.77, 0.5},
                                                          {0.45, 0.5, 1318.5, 0.5}}));
    // The high-and-low event: a won call rises, a lost one falls.
    out.Write("Sound/mv_win.ogg",
              Render(0.8, {{0, 0.12, 783.99, 0.45}, {0.12, 0.12, 987.77, 0.45}, {0.24, 0.5, 1567.98, 0.45}}));
    out.Write("Sound/mv_lose.ogg", Render(0.8, {{0, 0.25, 440, 0.45}, {0.25, 0.5, 329.63, 0.45}}));
    // Member voices: the packaged entrance line of members 1 to 3, and the out-game lines of every
    // member of the local world as the folders of the voice bundles "voice_zep_{member}_o" (the content
    // check at login fetches the favourite member's bundle, whoever it is).
    for (int member = 1; member <= 3; ++member) {
        const std::string id = Digits(member, 3);
        out.Write("Voice/voice_zep_" + id + "/zep_" + id + "_10001.ogg", Chime(member, 10001));
    }
    for (int member = 1; member <= 8; ++member) {
        const std::string id = Digits(member, 3);
        for (int line : OutGameLines())
            out.Write("VoiceBundles/voice_zep_" + id + "_o/zep_" + id + "_" + Digits(line, 5) + ".ogg",
                      Chime(member, line));
    }
    // The title calls of the members the title screen picks from.
    for (int member = 1; member <= 8; ++member)
        out.Write("title_voice/zep_" + Digits(member, 3) + "_00003.ogg", Chime(member, 3));
    return out.Ok() ? 0 : 1;
}
