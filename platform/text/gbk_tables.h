// The tables of the GBK conversions' fast path, written at build time from the system's
// converter (platform/text/tables/make_gbk_tables.cpp). A 0 entry: the converter has no such
// character or code, and the conversion goes through the converter itself.
#pragma once

#include <cstdint>

namespace vornel::gbk::tables {

inline constexpr int kFirstLead = 0x81, kFirstTrail = 0x40, kTrails = 0xFE - 0x40 + 1;

// The character of the single byte 0x80.
extern const std::uint16_t kFromSingle80;
// The character of each double-byte code, at (lead - kFirstLead) * kTrails + (trail - kFirstTrail).
extern const std::uint16_t kFromDouble[(0xFE - kFirstLead + 1) * kTrails];
// The GBK code of each character below U+10000: a single byte below 0x100, or lead << 8 | trail.
extern const std::uint16_t kToGbk[0x10000];

}  // namespace vornel::gbk::tables
