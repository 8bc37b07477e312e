#pragma once

#include <array>
#include <string>
#include <string_view>

namespace morvane {

// Application constants: server and file names, event, shop, glow-stick and game type ids, deck
// thresholds and legal text names. Addresses and account ids are settings of the deployment, given
// once at start by the program (Configure), never constants of the code.
class ConstDefine {
public:
    struct Settings {
        std::string domain;           // the game server's host name
        std::string downloadTextUrl;  // base address of the text host of the legal files
        std::string mailSupport;      // the support mail address
        std::string urlTwitter;       // the operator's social account page
        std::string adnetaAppId;
        std::string adnetaUnitId;
        std::string adnetbGameId;
    };
    static void Configure(Settings settings);

    static const std::string& DOMAIN();
    static constexpr std::string_view SERVER_API_PATH = "mjg";
    // The initial server address: DOMAIN + "/" + SERVER_API_PATH.
    static std::string API_SERVERURL();
    static constexpr std::string_view APIEXTENSION = ".mvk";
    static constexpr std::string_view CONTENT_TYPE = "application-mahjong/json";
    static constexpr std::string_view TXT_NetworkError =
        "通信エラー。\n通信環境が不安定です。\n電波の良いところで再度試してください。";

    // Limited-time event kinds.
    static constexpr int BASIC_EVTTYPE_NONE = 0;
    static constexpr int BASIC_EVTTYPE_GRANDPRIX = 8;
    static constexpr int BASIC_EVTTYPE_HIGHANDLOW = 9;
    static constexpr int BASIC_EVTTYPE_BINGO = 10;
    static constexpr int BASIC_EVTTYPE_ROULETTE = 11;
    static constexpr int BASIC_EVTTYPE_PUZZLE = 12;
    // Shop catalogue kinds.
    static constexpr int SHOP_TYPE_HEART = 1;
    static constexpr int SHOP_TYPE_COIN = 2;
    static constexpr int SHOP_TYPE_EXPUPTICKET = 3;
    static constexpr int SHOP_TYPE_GBT = 4;
    static constexpr int SHOP_TYPE_AFFILIATE = 9999;
    // Glow-stick colours.
    static constexpr int CYALUME_ID_NONE = 0;
    static constexpr int CYALUME_ID_RED = 501;
    static constexpr int CYALUME_ID_PINK = 502;
    static constexpr int CYALUME_ID_PURPLE = 503;
    static constexpr int CYALUME_ID_ORANGE = 504;
    static constexpr int CYALUME_ID_YELLOW = 505;
    static constexpr int CYALUME_ID_YELLOW_GREEN = 506;
    static constexpr int CYALUME_ID_GREEN = 507;
    static constexpr int CYALUME_ID_CYAN = 508;
    static constexpr int CYALUME_ID_BLUE = 509;
    static constexpr int CYALUME_ID_WHITE = 510;
    static constexpr int GAMETYPE_MAHJONG = 1;
    static constexpr int GAMETYPE_BABANUKI = 2;
    // Deck bonus from which the deck screens show the crown, and change the number's colour.
    static constexpr float DECK_ENABLE_CROWN = 1525.0f;
    static constexpr float DECK_CHANGE_COLOR = 1000.0f;

    // Card picture name formats by size index 0, 1, 2 ("{0}" is the card id).
    static constexpr std::array<std::string_view, 3> cardFile = {"{0}_s", "{0}_m", "{0}_l"};
    static std::string IconFaceFileName(int iconId);
    // "iconFace" and icon id / 10000 in four digits.
    static std::string IconFaceFolder(int iconId);
    static std::string IconShutampFileName(int stampId);
    static constexpr std::string_view IconShutampFolder = "iconshutamp";
    static std::string IconGoodsFileName(int goodsId);
    // "iconGoods" and goods id / 10 in four digits.
    static std::string IconGoodsFolder(int goodsId);
    static std::string CyalumeFileName(int cyalumeId);
    static constexpr std::string_view CyalumeFolder = "cyalume";

    // Legal texts on the text host.
    static const std::string& DOWNLOAD_TEXT_URL();
    static constexpr std::string_view TERMS_OS = "_android";
    static constexpr std::string_view UDID_TERMS_RIYOUKIYAKU = "mahjong_kiyaku_new";
    static constexpr std::string_view UDID_TERMS_TOKUTEISHOTORI = "mahjong_tokutei_new";
    static constexpr std::string_view UDID_TERMS_SHIKIN = "mahjong_shikin_new";
    static constexpr std::string_view UDID_TERMS_PRIVACYPOLICY = "privacypolicy";
    static std::string URL_Riyoukiyaku();
    static std::string URL_PrivacyPolicy();
    static std::string URL_Tokutei();
    static std::string URL_Shikin();

    static const std::string& MAIL_Support();
    static const std::string& URL_Twitter();
    static const std::string& ADNETA_APPID();
    static const std::string& ADNETA_UNITID();
    static const std::string& ADNETB_GAMEID();
};

}  // namespace morvane
