/*
 * Shows a promotion for another title over the game and opens its store page when the player
 * chooses it. init loads the record of promotions already shown and starts the download of the
 * configuration, which takeConfig turns into _promotions. show then picks one that is meant for
 * this application and not yet recorded, creates the overlay and downloads the picture; present
 * displays it and records it. The replies come through callbacks, so show has nothing to offer
 * until the configuration has been read.
 */
#include "zarn/libs/promo/promo.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/lookup.h"
#include "engine/net/http.h"
#include "engine/system/system.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/pondrel.h"
#include "zarn/libs/promo/promo_overlay.h"
#include "zarn/libs/utilities/files.h"

namespace Pondrel {
namespace {

using engine::HttpResponse;
using engine::Json;
using engine::Root;
namespace json = engine::json;

constexpr auto configName = "pondrelPromo.config";
constexpr auto shownName = "pondrel.pondrelPromo";
/// The name that the service gives a picture is never used as a path.
constexpr auto pictureName = "pondrelPromo.image";

// The result is matched against the store names in the configuration. Consoles are tested first,
// then desktop systems, and only other devices use their target store.
std::string chooseStore() {
    if (device().isConsole()) return "nx64";
    if (device().isOSX() || device().isWindows() || device().isLinux()) {
        return device().isSteam() ? "steam" : "itch";
    }
    return device().getTargetStore().empty() ? "none" : device().getTargetStore();
}

// Only the keys count; a member set to false is still in the set.
std::set<std::string> keysOf(const Json& object) {
    std::set<std::string> keys;
    for (const auto& [key, value] : json::members(object)) keys.insert(key);
    return keys;
}

// Logs the failure itself, so callers only decide what to do next.
bool hasArrived(const HttpResponse& reply) {
    if (reply.isSuccess()) return true;
    engine::logWarning("Network error - download failed: {}",
                       reply.networkError.value_or(fmt::format("status {}", reply.status)));
    return false;
}

} // namespace

Promo::Promo() = default;

// Defined here, where PromoOverlay is a complete type, because destroying _overlay needs it.
Promo::~Promo() = default;

void Promo::init(Params params) {
    _params = std::move(params);
    _shown = keysOf(Utilities::decodeJsonFile(shownName, Root::Documents));
    _store = chooseStore();
    if (_params.disabled) disable();
    if (!_params.id.empty()) refreshConfig();
}

void Promo::refreshConfig() {
    // With no address, or on a console, no configuration is requested and _promotions stays as it
    // is.
    if (_params.url.empty() || device().isConsole()) return;
    const auto onReply = [this](const HttpResponse& reply) {
        if (hasArrived(reply)) takeConfig();
    };
    platform().http().download(_owner, _params.url + "/config.json", {configName, Root::Documents},
                               onReply, {.timeout = _params.timeout});
}

void Promo::takeConfig() {
    // Reads back the file that the download has just written, so this must run only after a
    // successful reply. A file that is not an object leaves the earlier promotions in place.
    const Json config = Utilities::decodeJsonFile(configName, Root::Documents);
    if (!config.is_object()) {
        return engine::logWarning("Decode failed at 1: {} is not a JSON object", configName);
    }
    // Replaces the old list with an empty one, so a second refresh does not add duplicates.
    _promotions.emplace();
    for (const auto& [key, entry] : json::members(json::at(config, "promotions"))) {
        Promotion promotion{.key = key, .ids = keysOf(json::at(entry, "ids"))};
        json::read(entry, "image", promotion.image);
        json::read(entry, "scale", promotion.scale);
        // Any larger, and the close button would lie off the screen.
        promotion.scale = std::min(promotion.scale, 1.0);
        json::read(entry, "banner", promotion.isBanner);
        for (const auto& [store, link] : json::members(json::at(entry, "stores"))) {
            if (link.is_string()) promotion.stores[store] = link.get<std::string>();
        }
        // An entry without a picture or with a scale of zero or less is dropped here, so show need
        // not check for either.
        if (!promotion.image.empty() && promotion.scale > 0) _promotions->push_back(promotion);
    }
}

void Promo::show(const Fade& fade) {
    if (!isInitiated() || !isEnabled() || isShowing()) return;
    // Takes the first match in list order; the record in _shown is what moves later calls on to
    // the next promotion.
    const auto next = std::ranges::find_if(*_promotions, [this](const Promotion& promotion) {
        return promotion.ids.contains(_params.id) && !_shown.contains(promotion.key);
    });
    if (next == _promotions->end()) return;

    // The promotion is copied, because a refresh may replace the list that next points into while
    // the overlay is up.
    const auto onChosen = [this, promotion = *next] {
        openLink(promotion);
        hide();
    };
    // The overlay is created before its picture arrives, since the download below is made under
    // its owner.
    _overlay = std::make_unique<PromoOverlay>(onChosen, [this] { hide(); });
    fmt::print("show {}\n", next->key);

    const auto onReply = [this, promotion = *next, fade](const HttpResponse& reply) {
        // An invisible overlay left behind would turn the player's next click into a visit.
        if (!hasArrived(reply) || !present(promotion, fade)) hide(std::nullopt);
    };
    platform().http().download(_overlay->owner(), _params.url + '/' + next->image,
                               {pictureName, Root::Temporary}, onReply,
                               {.timeout = _params.timeout});
}

// Records the promotion only once the picture is up, so a failed download or an unusable picture
// leaves it to be offered again. Without a fade it appears with no animation.
bool Promo::present(const Promotion& promotion, const Fade& fade) {
    if (!_overlay->showPicture({pictureName, Root::Temporary}, promotion.scale,
                               promotion.isBanner)) {
        return false;
    }
    markShown(promotion.key);
    if (fade) _overlay->fadeIn(*fade);
    return true;
}

void Promo::markShown(const std::string& key) {
    _shown.insert(key);
    Json record;
    // The whole set is written each time, because the file is replaced by this record and not
    // added to.
    for (const auto& shown : _shown) record[shown] = true;
    // The failure is logged, and the worst of it is that a later run shows the promotion again.
    std::ignore = Utilities::jsonEncodeFile(record, shownName);
}

void Promo::openLink(const Promotion& promotion) const {
    // A promotion without a link for this store opens nothing.
    const auto link = engine::lookUp(promotion.stores, _store.empty() ? "generic" : _store);
    // This opens nothing but http and https.
    if (link) platform().system().openUrl(*link);
}

// Without a fade the overlay is removed at once, even in the middle of fading out, and the next
// check returns before fade is dereferenced. A fade requested while the overlay is already leaving
// is ignored, along with its onComplete.
void Promo::hide(Fade fade) {
    if (!fade) _overlay.reset();
    if (!_overlay || _overlay->isLeaving()) return;
    fade->onComplete = [this, then = fade->onComplete] {
        _overlay.reset();
        if (then) then();
    };
    _overlay->fadeOut(*fade);
}

void Promo::update() {
    if (_overlay) _overlay->toFront();
}

void Promo::disable() {
    _params.disabled = true;
    // An overlay already on screen goes at once, without a fade.
    hide(std::nullopt);
}

} // namespace Pondrel
