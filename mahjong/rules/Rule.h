#pragma once

namespace morvane::mahjong {

// The table rule switches of the mahjong match, fixed for the process.
class Rule {
public:
    static Rule* Instance() { return &instance; }
    static int MemberCount() { return 4; }

    // Writes the engine rule record before each match.
    void Setup();

    bool chankanPei = true;
    bool nukidora = true;
    bool tobi = true;
    bool agariyame = true;
    bool kuitan = true;
    bool doubleRon = true;
    bool tripleRon = false;
    bool akahai = true;
    bool ippatsu = true;
    bool kuikae = true;

private:
    static Rule instance;
};

}  // namespace morvane::mahjong
