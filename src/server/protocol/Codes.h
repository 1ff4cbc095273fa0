/*
 * Names the codes for platforms, systems and markets as string constants, so that they go into a
 * text member or a query without conversion. The structs are mere scopes and cannot be
 * constructed. Their constants share one type, so the compiler does not notice a code from the
 * wrong struct: "1" is both KAKAO and IOS.
 */
#pragma once

// Codes that travel as texts, in the login and in queries.

namespace kv::QwSocket {

// Compare these as std::string or std::string_view: == between two const char* compares addresses,
// not texts.
struct PLATFORM_TYPE {
    PLATFORM_TYPE() = delete;

    static constexpr const char* KAKAO = "1";
    static constexpr const char* NAVER = "2";
    static constexpr const char* TWITTER = "3";
    static constexpr const char* FACEBOOK = "4";
    static constexpr const char* GUEST = "5";
    static constexpr const char* APPLE = "6";
    static constexpr const char* GOOGLEPLAY = "7";
    static constexpr const char* UNKNOWN = "99";
};

struct OS_TYPE {
    OS_TYPE() = delete;

    static constexpr const char* ALL = "0";
    static constexpr const char* IOS = "1";
    static constexpr const char* ANDROID = "2";
    static constexpr const char* TIZEN = "3";
    static constexpr const char* WINDOWS = "4";
    static constexpr const char* UNKNOWN = "99";
};

// Apart from UNKNOWN, no code here equals one of the other two structs.
struct MARKET_TYPE {
    MARKET_TYPE() = delete;

    static constexpr const char* APPSTORE_PUB = "11";
    static constexpr const char* GOOGLESTORE_PUB = "12";
    static constexpr const char* TSTORE_PUB = "13";
    static constexpr const char* OLLEH_PUB = "14";
    static constexpr const char* OZ_PUB = "15";
    static constexpr const char* SAMSUNG_PUB = "16";
    static constexpr const char* APPFREE = "17";
    static constexpr const char* NSTORE = "18";
    static constexpr const char* TAOBAO = "19";
    static constexpr const char* APPSTORE_CHINA = "20";
    static constexpr const char* APPSTORE_TAIWAN = "21";
    static constexpr const char* GOOGLESTORE_TAIWAN = "22";
    static constexpr const char* TORVELLANCE_TAIWAN = "23";
    static constexpr const char* KAKAO_PUB = "24";
    static constexpr const char* UNKNOWN = "99";
};

} // namespace kv::QwSocket
