#pragma once

#include "zarn/frontend/elements/button.h"
#include "zarn/frontend/screen.h"

namespace adventure::menu {

class ScrollView;

/// A screen that the main menu leads to: it has a title and a Back button over a darkened
/// backdrop, and the cancel action leaves it too.
class Page : public Screen {
public:
    bool goBack() override {
        onBack();
        return true;
    }

protected:
    Page(std::string name, std::string title) : Screen(std::move(name)), _title(std::move(title)) {}

    /// Adds the page's own parts, between the shade and the title.
    virtual void buildContent() = 0;
    virtual void onBack();
    void onUpdate() override;
    void onHide() override;

    /// The left edge of the title and of the buttons under it.
    static double left();
    /// The first free line under the title.
    static double belowTitle();
    /// The middle of the line that the Back button is on.
    static double bottomLine();
    /// A button whose text begins at a point.
    Button& addButton(std::string id, std::string text, const Type& type, Point start,
                      Callback action);
    /// Adds the page's list, to the right of its title and buttons.
    ScrollView& addList();

private:
    void build() final;

    std::string _title;
    ScrollView* _list = nullptr;
};

} // namespace adventure::menu
