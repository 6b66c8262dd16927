// The coders of the compression methods, called by the codec for one run each (the packer runs
// pieces of -lh5- itself). They read and write bytes only through the run's work areas; each
// obtains its own tables and windows for the run and frees them on every exit.
#pragma once

#include "archive/lhaCodecState.h"

#include <cstdint>

void Lh1Encode(TCompLHAThreadSafety& io);
void Lh1Decode(TCompLHAThreadSafety& io, uint32_t originalSize);
void Lh5Encode(TCompLHAThreadSafety& io);
// One piece of a larger input: the first lookBack bytes of the run's input are the bytes before
// the piece (at most one window), remembered but not coded. Only the last piece sends the closing
// bits; the bits a piece leaves pending (fewer than 8) come back in pendingCount and pendingBits.
// A packing thread keeps one TLh5Room from piece to piece: the encoder is made in it each time,
// as memory taken afresh for every piece costs more in page faults than coding a piece.
class TLh5Room {
public:
  TLh5Room();
  ~TLh5Room();
  TLh5Room(const TLh5Room&) = delete;
  TLh5Room& operator=(const TLh5Room&) = delete;
  void* Memory() const { return memory; }

private:
  void* memory;
};
void Lh5EncodePiece(TCompLHAThreadSafety& io, TLh5Room& room, int lookBack, bool last,
                    int& pendingCount, uint8_t& pendingBits);
void Lh5Decode(TCompLHAThreadSafety& io, uint32_t originalSize);
void RleDecode(TCompLHAThreadSafety& io, uint32_t originalSize);
