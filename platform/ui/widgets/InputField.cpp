/*
 * Keeps the text, caret and IME composition of a one-line field and mirrors them to a text widget
 * and a placeholder. Selection sets the focus that the input handlers require; typed text and keys
 * then edit a decoded copy of the text, which is encoded back, shown and announced. The caret
 * counts code points while the text is stored as UTF-8, so edits go through the decoded form.
 * Deselecting drops the focus and announces the end of the edit.
 */
#include "ui/widgets/InputField.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "ui/UiSystem.hpp"
#include "ui/events/EventSystem.hpp"
#include "ui/text/CodePoints.hpp"
#include "ui/widgets/Text.hpp"

namespace vt::ui {
namespace {

// One line: line breaks and other control characters typed or pasted are dropped.
std::u32string Printable(std::string_view utf8) {
    std::u32string points = DecodeUtf8(utf8);
    std::erase_if(points, [](char32_t c) { return c < 0x20 || c == 0x7F; });
    return points;
}

}  // namespace

void InputField::SetText(std::string utf8) {
    std::u32string points = Printable(utf8);
    if (_characterLimit > 0 && points.size() > static_cast<std::size_t>(_characterLimit)) {
        points.resize(static_cast<std::size_t>(_characterLimit));
    }
    std::string text = EncodeUtf8(points);
    _caret = points.size();
    // Setting the same text announces nothing, but the caret has still moved to the end and the
    // widgets are refreshed.
    if (text == _text) {
        Show();
        return;
    }
    _text = std::move(text);
    Show();
    Changed();
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(limit, 0);
    // Running the text through SetText again cuts it to the new limit and announces a change only
    // if something was cut. The caret goes to the end either way.
    SetText(_text);
}

void InputField::OnSelect() {
    if (!IsInteractable()) {
        return;
    }
    _focused = true;
    if (UiSystem* ui = Services().GetEngine().Module<UiSystem>()) {
        ui->BeginTextInput(Owner().GetTransform().Rect().screenRect);
    }
}

void InputField::OnDeselect() {
    // Without focus there is no edit to end, so a repeated deselect does not call the end handlers
    // twice.
    if (!_focused) {
        return;
    }
    _focused = false;
    // An uncommitted composition is discarded, so it is neither shown afterwards nor part of the
    // text given to the end handlers.
    _composition.clear();
    if (UiSystem* ui = Services().GetEngine().Module<UiSystem>()) {
        ui->EndTextInput();
    }
    Show();
    EndEdit();
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!_focused || !IsInteractable()) {
        return;
    }
    // Committed text takes the place of the composition; keeping both would show the characters
    // twice.
    _composition.clear();
    std::u32string inserted = Printable(utf8);
    std::u32string points = DecodeUtf8(_text);
    _caret = std::min(_caret, points.size());
    if (_characterLimit > 0) {
        const auto limit = static_cast<std::size_t>(_characterLimit);
        // With a limit of 5 and 4 characters present, pasting 3 inserts only the first. The
        // comparison comes first because the unsigned subtraction would wrap if the text were
        // already over the limit.
        const std::size_t room = points.size() >= limit ? 0 : limit - points.size();
        if (inserted.size() > room) {
            inserted.resize(room);
        }
    }
    // Still refreshes, because the composition cleared above may be on screen.
    if (inserted.empty()) {
        Show();
        return;
    }
    points.insert(_caret, inserted);
    _caret += inserted.size();
    _text = EncodeUtf8(points);
    Show();
    Changed();
}

void InputField::OnComposition(std::string_view utf8) {
    if (!_focused) {
        return;
    }
    _composition = EncodeUtf8(Printable(utf8));
    Show();
}

void InputField::OnKey(UiKey key) {
    if (!_focused || !IsInteractable()) {
        return;
    }
    // Only Backspace and Delete that remove something reach the code after the switch; caret moves
    // return early since neither the text nor its display changes.
    std::u32string points = DecodeUtf8(_text);
    _caret = std::min(_caret, points.size());
    switch (key) {
        case UiKey::Backspace:
            if (!_composition.empty() || _caret == 0) {
                return;  // the IME edits its own composition
            }
            points.erase(_caret - 1, 1);
            --_caret;
            break;
        case UiKey::Delete:
            if (!_composition.empty() || _caret >= points.size()) {
                return;
            }
            points.erase(_caret, 1);
            break;
        case UiKey::Left:
            _caret = _caret > 0 ? _caret - 1 : 0;
            return;
        case UiKey::Right:
            _caret = std::min(_caret + 1, points.size());
            return;
        case UiKey::Home: _caret = 0; return;
        case UiKey::End: _caret = points.size(); return;
        case UiKey::Submit:
        case UiKey::Cancel:
            if (UiSystem* ui = Services().GetEngine().Module<UiSystem>()) {
                ui->Events().SetSelected(nullptr);  // deselecting ends the edit
            } else {
                OnDeselect();
            }
            return;
    }
    _text = EncodeUtf8(points);
    Show();
    Changed();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    if (Text* text = _textComponent.Get()) {
        text->SetRichText(false);
    }
    // The serialized text does not pass through SetText, so it is filtered and cut here. Enabling
    // announces no change.
    std::u32string points = Printable(_text);
    if (_characterLimit > 0 && points.size() > static_cast<std::size_t>(_characterLimit)) {
        points.resize(static_cast<std::size_t>(_characterLimit));
    }
    _text = EncodeUtf8(points);
    _caret = points.size();
    Show();
}

void InputField::Show() {
    const std::string shown = _text + _composition;
    if (Text* text = _textComponent.Get()) {
        text->SetText(shown);
    }
    if (Graphic* placeholder = _placeholder.Get()) {
        // The composition counts as shown text, so the placeholder disappears as soon as the IME
        // starts composing.
        placeholder->SetEnabled(shown.empty());
    }
}

void InputField::Changed() {
    // Taken before the handlers run and held until the observers have been told, as a handler may
    // let go of this object. Since _text is read again for the observers, they get the newer text
    // if a handler has changed it.
    const auto self = Self<InputField>();
    _onValueChanged.Invoke(_text);
    _changed.OnNext(_text);
}

void InputField::EndEdit() {
    const auto self = Self<InputField>();
    _onEndEdit.Invoke(_text);
    _ended.OnNext(_text);
}

void InputField::Describe(engine::ComponentType<InputField>& type) {
    DescribeSelectable(type);
    type.Field("text", &InputField::_text)
        .Field("characterLimit", &InputField::_characterLimit)
        .Field("textComponent", &InputField::_textComponent)
        .Field("placeholder", &InputField::_placeholder)
        .Field("onValueChanged", &InputField::_onValueChanged)
        .Field("onEndEdit", &InputField::_onEndEdit);
}

}  // namespace vt::ui
