/*
 * Builds text labels and editable text fields from visual records. Both go through the same text
 * options; a field adds its own position and colour. A field is a group with a box and a visible
 * label, plus a separate input placed below the screen that starts with the label's text.
 */
#include "zarn/props/visuals/factories.h"

#include "zarn/core/core.h"
#include "zarn/fonts/fonts.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/stage/stage.h"

namespace adventure::visuals {

namespace json = engine::json;

namespace {

engine::Align alignNamed(std::string_view name) {
    // Both spellings are accepted; an unknown or missing name means left.
    if (name == "center" || name == "centre") return engine::Align::Centre;
    return name == "right" ? engine::Align::Right : engine::Align::Left;
}

/// The display translates the text, and the font registry knows the console's own fonts.
engine::TextOptions textOptions(const VisualRecord& record, bool isFontStatic) {
    engine::TextOptions options{.text = record.text("text"),
                                .font = zarn->fonts().get(record.text("font"), isFontStatic),
                                .width = record.width,
                                .height = record.height,
                                .align = alignNamed(record.text("align"))};
    json::read(record.json, "fontSize", options.fontSize);
    return options;
}

// The record must describe something newShape can draw: a full size, a radius or vertices. It is a
// copy, so a hotspot offered by the shape stays here.
Handle<engine::Shape> newFieldBox(VisualRecord record, const Stage& stage) {
    constexpr Rgba unseenFill = engine::white.withAlpha(0.01);
    const auto box = newShape(record, stage);
    box->strokeColour = record.strokeColour.value_or(engine::black);
    json::read(record.json, "stokeWidth", box->strokeWidth); // The data spells it so.
    // Without a background the box still gets a fill, at an alpha of 0.01, which is practically
    // invisible.
    if (!record.isOn("hasBackground")) box->setFillColour(unseenFill);
    return box;
}

Handle<engine::Text> newFieldLabel(const VisualRecord& record, const Handle<engine::Group>& group) {
    // A field does not read `staticFont`, unlike a label.
    engine::TextOptions options = textOptions(record, false);
    json::read(record.json, "textOffsetX", options.position.x);
    json::read(record.json, "textOffsetY", options.position.y);
    json::read(record.json, "textColour", options.colour);
    const auto label = display().newText(group, options);
    if (Pondrel::settings().isOn("accessibilityOpenDyslexicFontEnabled")) {
        // The shift depends on the height of the finished text, so it comes after the label is
        // made: a label 40 high moves by 10.
        label->y -= label->contentHeight() / 4;
    }
    return label;
}

} // namespace

Handle<engine::Text> newLabel(const VisualRecord& record, const Stage& stage) {
    return display().newText(stage.getVisual(), textOptions(record, record.isOn("staticFont")));
}

TextFieldVisual newTextField(const VisualRecord& record, const Stage& stage) {
    TextFieldVisual field{.group = newGroup(record, stage), .box = newFieldBox(record, stage)};
    // The box joins the group before the label is created in it, so it comes first among the
    // children.
    field.group->insert(field.box);
    field.label = newFieldLabel(record, field.group);

    const engine::Screen& screen = display().screen();
    // On a screen 768 units high the input sits at 1536, a full screen height below the bottom
    // edge.
    const Point offScreen{screen.centre().x, 2 * screen.contentHeight()};
    field.input = display().newTextField({}, offScreen, record.size().value_or(Size{}));
    // Copied from the label rather than the record, so that both start with the same text.
    field.input->setText(field.label->text());
    return field;
}

} // namespace adventure::visuals
