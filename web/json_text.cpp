/*
 * Copies the text byte by byte between quotes, escaping what JSON forbids; bytes from 0x80 up pass
 * unchanged.
 */
#include "json_text.h"

#include <cstdio>

std::string json_text(std::string_view s) {
    std::string aus;
    aus.reserve(s.size() + 2);
    aus += '"';
    for (const char c : s) {
        switch (c) {
        case '"': aus += "\\\""; break;
        case '\\': aus += "\\\\"; break;
        case '\n': aus += "\\n"; break;
        case '\r': aus += "\\r"; break;
        case '\t': aus += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char puffer[8];
                std::snprintf(puffer, sizeof puffer, "\\u%04x", static_cast<unsigned>(c));
                aus += puffer;
            } else {
                aus += c;
            }
        }
    }
    aus += '"';
    return aus;
}
