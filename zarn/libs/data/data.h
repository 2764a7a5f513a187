#pragma once

#include "zarn/libs/data/container.h"

namespace Pondrel {

/// Makes saved-data containers and finds them by name; they last as long as it does. It is itself
/// the primary container, "pondrel".
class Data : public Container {
public:
    static constexpr std::string_view primaryName = "pondrel";

    Data() : Container(std::string(primaryName)) {}

    /// The container of that name, made and loaded if need be.
    Container& loadContainer(std::string_view name);
    /// Null when none of that name has been made.
    Container* getContainer(std::string_view name);

    /// Every box of a container as one Base64 text; nothing when there is no such container.
    std::optional<std::string> exportContainer(std::string_view name = primaryName);
    /// Takes in the boxes of such a text and saves. Null, with nothing changed, when the text is
    /// not an export; null too when the container could not be saved.
    Container* importContainer(std::string_view text, std::string_view name = primaryName,
                               Params params = {});
    Container* duplicateContainer(std::string_view newName, std::string_view source = primaryName);

private:
    Container& registered(std::string_view name);

    std::map<std::string, Container, std::less<>> _containers;
};

Data& data();

} // namespace Pondrel
