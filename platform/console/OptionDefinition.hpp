#pragma once
// One option of the debug console's options page, as the console finds it on
// an options object: a button (an operation without arguments) or an editable
// value (a whole number, an on/off flag, or a choice among named values), with
// the page's metadata: its category, its sort order inside the category (0
// unless given), its display name (the member's name unless given) and, for
// numbers, the range the console keeps written values in.
//
// The console reads a value through `read` each time it shows it, and writes
// through Write, which keeps numbers within the range. A flag reads and writes
// 0 or 1, a choice the index of its value in `choices`.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vt::console {

enum class OptionKind { Button, Integer, Toggle, Choice };

struct NumberRange {
    std::int64_t minimum = 0;
    std::int64_t maximum = 0;
};

struct OptionDefinition {
    std::string name;
    std::string displayName;
    std::string category;
    int sortOrder = 0;
    std::optional<NumberRange> range;
    OptionKind kind = OptionKind::Button;
    std::vector<std::string> choices;
    std::function<void()> press;
    std::function<std::int64_t()> read;
    std::function<void(std::int64_t)> write;

    void Press() const {
        if (press) {
            press();
        }
    }
    std::int64_t Read() const { return read ? read() : 0; }
    // Writes the value kept within the option's range (a flag: 0 or 1; a
    // choice: one of its indices).
    void Write(std::int64_t value) const {
        if (!write) {
            return;
        }
        if (range) {
            value = std::clamp(value, range->minimum, range->maximum);
        }
        if (kind == OptionKind::Toggle) {
            value = value != 0 ? 1 : 0;
        } else if (kind == OptionKind::Choice) {
            if (choices.empty()) {
                return;
            }
            value = std::clamp<std::int64_t>(value, 0, static_cast<std::int64_t>(choices.size()) - 1);
        }
        write(value);
    }

    static OptionDefinition Button(std::string name, std::string category, int sortOrder,
                                   std::function<void()> press) {
        OptionDefinition option = Named(OptionKind::Button, std::move(name), std::move(category), sortOrder);
        option.press = std::move(press);
        return option;
    }
    static OptionDefinition Integer(std::string name, std::string category, int sortOrder, NumberRange range,
                                    std::function<std::int64_t()> read, std::function<void(std::int64_t)> write) {
        OptionDefinition option = Named(OptionKind::Integer, std::move(name), std::move(category), sortOrder);
        option.range = range;
        option.read = std::move(read);
        option.write = std::move(write);
        return option;
    }
    static OptionDefinition Toggle(std::string name, std::string category, int sortOrder,
                                   std::function<bool()> read, std::function<void(bool)> write) {
        OptionDefinition option = Named(OptionKind::Toggle, std::move(name), std::move(category), sortOrder);
        option.read = [read = std::move(read)] { return read() ? 1 : 0; };
        option.write = [write = std::move(write)](std::int64_t value) { write(value != 0); };
        return option;
    }
    static OptionDefinition Choice(std::string name, std::string category, int sortOrder,
                                   std::vector<std::string> choices, std::function<std::int64_t()> read,
                                   std::function<void(std::int64_t)> write) {
        OptionDefinition option = Named(OptionKind::Choice, std::move(name), std::move(category), sortOrder);
        option.choices = std::move(choices);
        option.read = std::move(read);
        option.write = std::move(write);
        return option;
    }

private:
    // An option shown under its member's name.
    static OptionDefinition Named(OptionKind kind, std::string name, std::string category, int sortOrder) {
        OptionDefinition option;
        option.displayName = name;
        option.name = std::move(name);
        option.category = std::move(category);
        option.sortOrder = sortOrder;
        option.kind = kind;
        return option;
    }
};

// An object whose options the console lists: every button and editable value
// it offers, in its declaration order (the console's scan).
class IOptionSource {
public:
    virtual ~IOptionSource() = default;
    virtual std::vector<OptionDefinition> Options() = 0;
};

}  // namespace vt::console
