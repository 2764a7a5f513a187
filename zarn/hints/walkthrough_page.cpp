/*
 * Joins all hint steps into one string of markup, in the order given, and copies their solution
 * pictures along the way. Each step becomes a collapsible block holding its text and, where there
 * is one, its solution. The page itself is written last, in one go.
 */
#include "zarn/hints/walkthrough_page.h"

#include "zarn/core/core.h"
#include "zarn/game.h"
#include "zarn/language/language.h"
#include "zarn/libs/utilities/files.h"
#include "zarn/libs/utilities/text.h"

#include <fmt/core.h>

namespace adventure {
namespace {

namespace Utilities = Pondrel::Utilities;

/// The pictures are looked for beside the page, wherever it is published.
constexpr std::string_view baseAddress = "./";

std::string translated(std::string_view text) {
    return zarn->language().translate(text);
}

// A picture takes precedence over a text, and a step with neither adds nothing. With folder
// "myGame" and image "door.png", both the link and the image point to "./myGame/door.png".
std::string solutionOf(const HintStep& step, const std::string& folder) {
    if (!step.solutionImage && !step.solutionText) return "";
    const std::string body =
        step.solutionImage
            ? fmt::format(R"(<a href="{0}{1}/{2}"><img src="{0}{1}/{2}" alt="{3}" width="525" )"
                          R"(height="270"></a>)",
                          baseAddress, folder, *step.solutionImage, translated(step.name))
            : translated(*step.solutionText);
    return fmt::format(
        R"(<details><summary>{}</summary><p style="text-align: center;">{}</p></details>)",
        translated("|Reveal Solution|"), body);
}

} // namespace

bool writeWalkthroughPage(const std::vector<HintStep>& hints) {
    // Links and copies share this one folder name, so they must keep using the same value.
    const std::string folder = Utilities::toCamelCase(translated(zarn->game().getName()));
    std::string page;
    std::optional<std::string> location;
    bool arePicturesCopied = true;
    for (const HintStep& step : hints) {
        // A heading appears only when the location changes. Steps in hall, hall, none and attic
        // give two headings, the third step staying under hall; a later return to hall would get a
        // heading again.
        if (step.location && step.location != location) {
            page +=
                fmt::format(R"({}<h1 style="text-align: center;">{}</h1>)",
                            location ? "<br><br>" : "", Utilities::splitCamelCase(*step.location));
            location = step.location;
        }
        page += fmt::format("[bra_toggle collapsable='yes' caption='{}']{}{}[/bra_toggle]\n",
                            translated(step.name), translated(step.text), solutionOf(step, folder));
        if (step.solutionImage) {
            // The &= does not short-circuit, so one failed copy does not stop the following ones.
            arePicturesCopied &= Utilities::copyFile(
                step.picturePath(), {folder + "/" + *step.solutionImage, engine::Root::Documents});
        }
    }
    // Writing comes first in the condition, so the page is written even when a picture failed to
    // copy.
    return Utilities::writeOutFile(page, "hints.html") && arePicturesCopied;
}

} // namespace adventure
