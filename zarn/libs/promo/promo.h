#pragma once

#include "engine/time/transitions.h"

#include <set>

namespace Pondrel {

class PromoOverlay;

/// Lays a promotion from the web service over the game, each at most once on an installation.
class Promo {
public:
    struct Params {
        bool disabled = false;
        /// What the promotions call this game.
        std::string id{};
        /// The folder that holds "config.json" and the pictures.
        std::string url{};
        engine::Duration timeout = 30s;
    };
    /// Only the timing and the callbacks of a tween count; nothing means at once.
    using Fade = std::optional<engine::Tween>;

    Promo();
    ~Promo();

    /// Chooses the store and, given an id and an address, fetches the list of promotions.
    void init(Params params);
    void refreshConfig();

    /// Shows the first promotion for this game that has not been shown, if there is one.
    void show(const Fade& fade = engine::Tween{.time = 500ms});
    void hide(Fade fade = engine::Tween{.time = 250ms});
    bool isShowing() const { return _overlay != nullptr; }
    /// Keeps the overlay in front of everything else.
    void update();

    void disable();
    void enable() { _params.disabled = false; }
    bool isEnabled() const { return !_params.disabled; }
    /// Whether a list of promotions has been fetched in this run.
    bool isInitiated() const { return _promotions.has_value(); }

    const std::string& getID() const { return _params.id; }
    void setID(std::string id) { _params.id = std::move(id); }
    const std::string& getURL() const { return _params.url; }
    void setURL(std::string url) { _params.url = std::move(url); }
    const std::string& getStore() const { return _store; }
    void setStore(std::string store) { _store = std::move(store); }

private:
    struct Promotion {
        std::string key{};
        std::set<std::string> ids{};
        std::string image{};
        double scale = 0.75;
        bool isBanner = false;
        std::map<std::string, std::string> stores{};
    };

    void takeConfig();
    bool present(const Promotion& promotion, const Fade& fade);
    void openLink(const Promotion& promotion) const;
    void markShown(const std::string& key);

    Params _params;
    std::string _store;
    std::optional<std::vector<Promotion>> _promotions;
    std::set<std::string> _shown;
    std::unique_ptr<PromoOverlay> _overlay;
    engine::Owner _owner;
};

Promo& promo();

} // namespace Pondrel
