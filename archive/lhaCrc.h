// The check values of archive entries: CRC-16/ARC over the bytes of a file, and the CRC of a file
// put together from the CRCs of its pieces (the packer codes pieces on several threads).
#pragma once

#include <cstddef>
#include <cstdint>

// CRC-16/ARC (reflected 0xA001, initial 0, no final XOR).
uint16_t LhaCrc16(uint16_t crc, const void* data, std::size_t n);
// The CRC of A followed by B from the CRC of A, the CRC of B (each from 0) and B's length.
uint16_t LhaCrc16Combine(uint16_t crcA, uint16_t crcB, uint64_t lengthB);
