#pragma once

#include "engine/base/duration.h"
#include "engine/base/geometry.h"
#include "engine/base/rgba.h"

#include <string>
#include <vector>

namespace kelpo {

/// The folder of the splash's own pictures, sounds and data.
inline const std::string resourceFolder = "zarn/libs/kelpo/";

/// How the splash looks and behaves.
struct Config {
    /// From "kelpo.cfg" among the resources; what it does not give keeps its default.
    static Config read();

    engine::Point shadowOffset() const { return {shadowHeight / 2, shadowHeight}; }

    bool disabled = false;
    /// Before the show, and again after the hide.
    engine::Duration delay{};
    /// Between the show and the hide.
    engine::Duration duration = 1000ms;
    bool animated = true;
    double shadowHeight = 1;
    /// With no address, the network is left alone.
    std::string puzzleURL{};

    struct {
        std::string title = "VORLIX";
        std::vector<std::string> subtitle{"G", "A", "M", "E", "S"};
        double subtitleGap = 20;
        double fontSize = 60;
        std::string primaryFont = "kelpo/fonts/Hacked-KerX.ttf";
        std::string secondaryFont = "kelpo/fonts/Oswald-Regular.ttf";
        bool central = false;
        bool hidden = false;
    } text{};

    struct {
        engine::Rgba primary = engine::black;
        engine::Rgba secondary{1, 0, 0, 0.35};
        engine::Rgba backMiddle{1, 163 / 255.0, 0};
        engine::Rgba backEdge{1, 171 / 255.0, 23 / 255.0};
    } colours{};

    struct {
        double size = 150;
        bool startsFixed = false;
        /// The logo jitters, and the splash has its sound.
        bool vorlixy = true;
        bool central = false;
        bool hidden = false;
    } logo{};

    struct {
        bool enabled = false;
        engine::Duration delay{};
    } screenshot{};

    bool isSoundEnabled = true;

    struct {
        bool enabled = true;
        engine::Duration idleTimer = 2000ms;
    } puzzle{};
};

} // namespace kelpo
