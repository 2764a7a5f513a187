#include "zarn/libs/data/box.h"

#include "engine/base/encoding.h"
#include "engine/time/clock.h"
#include "zarn/libs/pondrel.h"
#include "zarn/libs/utilities/files.h"

namespace Pondrel {

using engine::Json;
namespace json = engine::json;

Box::Box(std::string_view name)
    : _header{{"version", version}, {"name", name}, {"created", platform().clock().unixTime()}},
      _isChecksumStale(true) {}

bool Box::isRecord(const Json& value) {
    return Utilities::isKeyedTable(json::at(value, "data")) &&
           Utilities::isKeyedTable(json::at(value, "header"));
}

Box Box::fromRecord(const Json& record) {
    Box box;
    box._data = json::members(json::at(record, "data"));
    box._header = json::members(json::at(record, "header"));
    return box;
}

void Box::set(std::string_view key, Json value) {
    if (value.is_null()) {
        _data.erase(key);
    } else {
        _data[key] = std::move(value);
    }
    _header["modified"] = platform().clock().unixTime();
    _isChecksumStale = true;
}

void Box::wipe() {
    _header = header();
    _isChecksumStale = false;
    _data.clear();
}

Json Box::header() const {
    Json header = _header;
    if (_isChecksumStale) header["checksum"] = hash();
    return header;
}

Json Box::record() const {
    return {{"data", _data}, {"header", header()}};
}

std::string Box::hash() const {
    return engine::md5(json::write(_data));
}

bool Box::isAuthentic() const {
    return json::get<std::string>(header(), "checksum") == hash();
}

} // namespace Pondrel
