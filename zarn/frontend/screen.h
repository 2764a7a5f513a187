#pragma once

#include "zarn/frontend/element.h"
#include "zarn/frontend/popup_call.h"

#include <vector>

namespace adventure::menu {

/// One page of the menus, or a popup: a display group with its widgets. It is built when it is
/// first shown, and hides the HUD for as long as it is visible.
class Screen {
public:
    explicit Screen(std::string name);
    virtual ~Screen();

    const std::string& getName() const { return _name; }
    virtual bool isPopup() const { return false; }
    std::string getPOISection() const { return (isPopup() ? "popup-" : "frontend-") + _name; }
    const Handle<engine::Group>& getVisual() const { return _visual; }

    void show(const PopupArguments& arguments = {});
    void hide();
    bool isVisible() const { return _visual->isVisible; }
    bool isBuilt() const { return _isBuilt; }
    void toFront() { _visual->toFront(); }
    /// Reads again whatever it shows.
    virtual void refresh() {}
    /// Leaves as the screen's Back button does; false when it has no way back.
    virtual bool goBack() { return false; }
    void onPopupClose();

    /// Offers the pointer to the widgets; true when one of them took it.
    virtual bool input(const PointerInput& input);
    void update(double dt);

    /// `newElement<Button>({.id = "exit", ...})` makes a widget on top of the others.
    template <std::derived_from<Element> Kind>
    // Some kinds keep parts of their params, and take them by value to move them.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    Kind& newElement(typename Kind::Params params) {
        const auto element = std::make_shared<Kind>(*this, std::move(params));
        _elements.push_back(element);
        return *element;
    }
    /// For an element that is being destroyed.
    void forget(const Element& element);
    /// The visible buttons, check boxes and sliders, in the order of their tab indexes.
    std::vector<Element*> getSelectableElements() const;

    /// The one element that has the focus is also the one that is highlighted.
    void setFocus(Element* element);
    Element* getFocus() const { return _focus; }
    /// An element that is being dragged gets all the input until the next release.
    void capturePointer(Element& element) { _captor = &element; }
    Element* getCaptor() const { return _captor; }
    /// Drops the focus and any press in progress.
    void dropPointer();

    /// Makes the element with a tab index, counted from 1, act as if the pointer were on it.
    void setManuallySelectedIndex(std::optional<int> index) { _manualIndex = index; }
    Element* getManuallySelectedElement() const;

protected:
    virtual void build() {}
    virtual void onShow(const PopupArguments&) {}
    virtual void onHide() {}
    virtual void onUpdate() {}

    /// Shows which version this is, in small print that ends at `right`.
    void addVersionLabel(double right);
    /// For timers that mean nothing once the screen has been hidden.
    const Owner& whileShown() const { return _whileShown; }

    bool keepHudVisible = false;

private:
    Element* selectableAt(int tabIndex) const;
    bool offer(const PointerInput& input);
    void applyModeFilter();

    std::string _name;
    Owned<engine::Group> _visual;
    std::vector<std::shared_ptr<Element>> _elements;
    Element* _focus = nullptr;
    Element* _captor = nullptr;
    std::optional<int> _manualIndex;
    bool _isBuilt = false;
    /// From `show` until `hide`, even if it makes itself invisible in between.
    bool _isShown = false;
    Owner _whileShown;
};

} // namespace adventure::menu
