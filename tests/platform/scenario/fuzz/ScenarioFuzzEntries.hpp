#pragma once
// The entry functions of the scenario's fuzz targets. The libFuzzer programs
// call them with generated inputs; ScenarioCorpusReplay calls them with every
// saved input in corpus/<target>/ in each normal test run, so an input that
// once crashed stays fixed. Each aborts on a broken promise (an accepted input
// that does not round-trip) and must never crash, leak or run away.

#include <cstddef>
#include <cstdint>

namespace vt::scenario::fuzz {

void FuzzChapter(const std::uint8_t* data, std::size_t size);
void FuzzExpression(const std::uint8_t* data, std::size_t size);
void FuzzParamBytes(const std::uint8_t* data, std::size_t size);
void FuzzSaveRecord(const std::uint8_t* data, std::size_t size);

}  // namespace vt::scenario::fuzz
