// Music sequences: the entries of a playlist, the tracks of a disc in
// random order or one file drawn from a folder, played one after another
// by the playlist timer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "media/media_command.h"

namespace tovrek {

class Tovrek;

// Before a sequence starts: ends the sequence that ran, notes whether
// `name` is a playlist and takes the play order from `code` (PlayInOrder
// or PlayRandom; none leaves the order as it is). Does nothing more unless
// PlayAsSequence is on.
void PrepareSequence(Tovrek& t, const std::string& name, std::optional<MediaCode> code);

// Tick of the playlist timer: when the current entry has finished, starts
// the next one.
void TimerSpeelLijst(Tovrek& t);

// Draws an entry from 1 to EntryCount that has not played in this pass;
// a new pass begins when all have. 0 when there are no entries.
int16_t RandomPick(Tovrek& t);

}  // namespace tovrek
