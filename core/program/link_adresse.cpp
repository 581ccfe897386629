/*
 * Builds links that carry an example or a chosen exercise after the '#', and recognises the second
 * kind again.
 */
#include "link_adresse.h"

namespace {
bool bleibt(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    // With the letters and digits, these are the characters JavaScript's encodeURIComponent leaves
    // as they are.
    for (char z : std::string_view("-_.!~*'()"))
        if (c == static_cast<unsigned char>(z)) return true;
    return false;
}
}  // namespace

std::string link_adresse(std::string_view seitenadresse, std::string_view beispiel) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    // Cuts off an earlier fragment; without '#', find gives npos and the whole address stays.
    std::string aus(seitenadresse.substr(0, seitenadresse.find('#')));
    aus += '#';
    for (char z : beispiel) {
        const auto c = static_cast<unsigned char>(z);
        if (bleibt(c)) {
            aus += z;
        } else {
            aus += '%';
            // High half first: the bytes C3 BC become %C3%BC.
            aus += HEX[c >> 4];
            aus += HEX[c & 15];
        }
    }
    return aus;
}

namespace {
// link_adresse escapes '=' as %3D, so an example's link cannot begin with this key.
constexpr std::string_view UEBUNG_SCHLUESSEL = "uebung=";
}

std::string uebung_link_adresse(std::string_view seitenadresse, const Uebungswahl& wahl) {
    std::string aus(seitenadresse.substr(0, seitenadresse.find('#')));
    aus += '#';
    aus += UEBUNG_SCHLUESSEL;
    aus += uebung_wert(wahl);  // digits and a colon only: nothing to escape
    return aus;
}

std::optional<std::string> uebung_im_link(std::string_view nach_raute) {
    // substr stops at the end of a shorter text, which then simply differs.
    if (nach_raute.substr(0, UEBUNG_SCHLUESSEL.size()) != UEBUNG_SCHLUESSEL) return std::nullopt;
    // With nothing after the key the result is an empty string, not nullopt.
    return std::string(nach_raute.substr(UEBUNG_SCHLUESSEL.size()));
}
