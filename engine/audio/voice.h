#pragma once

#include "engine/audio/sound.h"

#include <array>

namespace engine {

/// One sound on the mixer, handed over a piece at a time so that loops have no gap.
class Voice {
public:
    /// Nothing is heard before the first `feed`. Negative `loops` repeat for ever.
    Voice(std::shared_ptr<const Sound> sound, int loops);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Plays, or goes on playing, and tops up what is queued.
    void feed(double gain, double pitch);
    void pause();
    /// Whether the last sample has been played.
    bool hasFinished() const;

private:
    /// Pieces are a quarter of a second, so the game can stall for well over a second unheard.
    static constexpr int piecesPerSecond = 4;
    static constexpr int pieceCount = 8;

    void queuePiece();
    int sourceValue(int name) const;

    std::shared_ptr<const Sound> _sound;
    std::unique_ptr<SampleReader> _reader;
    int _loopsLeft;
    bool _isAllQueued = false;
    unsigned _source = 0;
    std::array<unsigned, pieceCount> _buffers{};
    std::vector<unsigned> _freeBuffers;
};

} // namespace engine
