/*
 * Builds a WAV file in memory from the inside out: the samples first, then the format fields, then
 * the chunks that wrap both with their lengths.
 */
#include "tests/support/sounds.h"

#include <cmath>
#include <numbers>

namespace test {
namespace {

constexpr int rate = 16'000;
constexpr int bytesPerSample = 2;
constexpr int halfScale = 1 << 14;

// Lowest byte first: littleEndian(16'000, 2) gives 0x80 0x3e.
std::string littleEndian(long value, int byteCount) {
    std::string bytes;
    for (; byteCount > 0; --byteCount, value >>= 8) bytes += static_cast<char>(value & 0xff);
    return bytes;
}

// Adds no padding byte, which RIFF wants after contents of odd length; 16-bit samples and 16 bytes
// of format keep the lengths even.
std::string chunk(const std::string& name, const std::string& contents) {
    return name + littleEndian(contents.size(), 4) + contents;
}

} // namespace

std::string toneFile(engine::Duration length, double hertz) {
    std::string samples;
    // A length of 500ms gives 8,000 samples, hence 16,000 bytes of data.
    for (long index = 0, count = std::lround(length / 1s * rate); index < count; ++index) {
        const double level = std::sin(2 * std::numbers::pi * hertz * index / rate);
        samples += littleEndian(std::lround(level * halfScale), bytesPerSample);
    }
    const std::string plainMono = littleEndian(1, 2) + littleEndian(1, 2);
    const std::string format = plainMono + littleEndian(rate, 4) +
                               littleEndian(long{rate} * bytesPerSample, 4) +
                               littleEndian(bytesPerSample, 2) + littleEndian(16, 2);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}

} // namespace test
