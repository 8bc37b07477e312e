/*
 * Holds the deployment settings in one process-wide object and builds server addresses, picture
 * names and legal text addresses from them and from ids. Configure replaces that object and the
 * getters read it at each call, so an address built earlier doesn't follow a later change.
 */
#include "core/ConstDefine.h"

namespace morvane {

namespace {

// Written once at start on the main thread, before anything reads them.
ConstDefine::Settings& Current() {
    // Created on first use, so a getter called before Configure returns empty strings. Getters
    // that return a reference point into this object.
    static ConstDefine::Settings settings;
    return settings;
}

// The width is a minimum: 123 in width 4 gives "0123", while 12345 keeps its five digits.
std::string Padded(int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return digits;
}

}  // namespace

void ConstDefine::Configure(Settings settings) {
    Current() = std::move(settings);
}

const std::string& ConstDefine::DOMAIN() {
    return Current().domain;
}
std::string ConstDefine::API_SERVERURL() {
    return DOMAIN() + "/" + std::string(SERVER_API_PATH);
}

std::string ConstDefine::IconFaceFileName(int iconId) {
    return "icon_" + std::to_string(iconId);
}
// Ten thousand consecutive ids share a folder: 10203 / 10000 is 1, giving "iconFace0001".
std::string ConstDefine::IconFaceFolder(int iconId) {
    return "iconFace" + Padded(iconId / 10000, 4);
}
std::string ConstDefine::IconShutampFileName(int stampId) {
    return "icon_shutamp_" + std::to_string(stampId);
}
std::string ConstDefine::IconGoodsFileName(int goodsId) {
    return "icon_goods_" + std::to_string(goodsId);
}
// Here a folder holds ten ids: 1234 / 10 is 123, giving "iconGoods0123".
std::string ConstDefine::IconGoodsFolder(int goodsId) {
    return "iconGoods" + Padded(goodsId / 10, 4);
}
std::string ConstDefine::CyalumeFileName(int cyalumeId) {
    return "cyalume_" + std::to_string(cyalumeId);
}

const std::string& ConstDefine::DOWNLOAD_TEXT_URL() {
    return Current().downloadTextUrl;
}
// No separator is added, unlike in API_SERVERURL, so the configured base address has to end with
// its own slash.
std::string ConstDefine::URL_Riyoukiyaku() {
    return DOWNLOAD_TEXT_URL() + "mahjong_kiyaku_new.txt";
}
std::string ConstDefine::URL_PrivacyPolicy() {
    return DOWNLOAD_TEXT_URL() + "privacypolicy.txt";
}
std::string ConstDefine::URL_Tokutei() {
    return DOWNLOAD_TEXT_URL() + "mahjong_tokutei_new_android.txt";
}
std::string ConstDefine::URL_Shikin() {
    return DOWNLOAD_TEXT_URL() + "mahjong_shikin_new_android.txt";
}

const std::string& ConstDefine::MAIL_Support() {
    return Current().mailSupport;
}
const std::string& ConstDefine::URL_Twitter() {
    return Current().urlTwitter;
}
const std::string& ConstDefine::ADNETA_APPID() {
    return Current().adnetaAppId;
}
const std::string& ConstDefine::ADNETA_UNITID() {
    return Current().adnetaUnitId;
}
const std::string& ConstDefine::ADNETB_GAMEID() {
    return Current().adnetbGameId;
}

}  // namespace morvane
