#pragma once

#include "zarn/inventory/selection.h"

namespace adventure {

class Prop;

/// The line at the bottom of the screen that says what a click would do, such as "Use scissors on
/// page", and the cursor that goes with it.
class ActionPhrase {
public:
    ActionPhrase(const ItemCatalogue& catalogue, const InventoryBar& bar,
                 const Selection& selection)
        : _catalogue(catalogue), _bar(bar), _selection(selection) {}

    /// Notes where the pointer is, and the prop under it.
    void pointAt(Point point);
    void clearProp();
    /// Works the phrase out afresh, and shows it.
    void refresh();
    void removeLabel();
    void forgetPending();

    /// The phrase on screen; empty when there is none.
    const std::string& text() const { return _text; }

private:
    /// Null unless the prop under the pointer is one that has a phrase.
    const Prop* namedProp() const;
    std::string compose() const;
    std::string composeForItem(const Item& item) const;
    void setCursor(bool hasPhrase) const;
    void createLabel(const std::string& phrase);
    void placeLabel();

    const ItemCatalogue& _catalogue;
    const InventoryBar& _bar;
    const Selection& _selection;
    Handle<Prop> _prop;
    bool _isPointerOnBar = false;
    std::string _text;
    std::string _pending;
    Owned<engine::Group> _label;
    Owner _delay;
};

} // namespace adventure
