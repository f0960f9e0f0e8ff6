#pragma once
// A one-line text field (the player's name). A press selects it and opens the
// keyboard (the UI system tells the back end where, for the IME's window);
// committed text is inserted at the caret up to the limit, counted in code
// points, so "名前" is two characters like "ab"; the IME's composition shows
// after the text until it is committed or cancelled, and never counts against
// the limit until then. Tags typed by the player are shown as typed. Changes
// call onValueChanged; deselecting or submitting calls onEndEdit.

#include <cstddef>
#include <string>

#include "engine/core/ComponentHandle.hpp"
#include "engine/core/HandlerList.hpp"
#include "rx/Observable.hpp"
#include "rx/Subject.hpp"
#include "ui/events/PointerHandlers.hpp"
#include "ui/widgets/Selectable.hpp"

namespace vt::ui {

class Text;

class InputField : public Selectable, public ITextInputHandler {
public:
    const std::string& GetText() const { return _text; }
    // Sets the text (cut to the limit) and puts the caret at its end.
    void SetText(std::string utf8);
    int CharacterLimit() const { return _characterLimit; }
    // 0: no limit.
    void SetCharacterLimit(int limit);
    const std::string& CompositionText() const { return _composition; }
    bool IsFocused() const { return _focused; }
    // Code points before the caret.
    std::size_t Caret() const { return _caret; }

    rx::Observable<std::string> OnValueChangedObservable() const { return _changed.AsObservable(); }
    rx::Observable<std::string> OnEndEditObservable() const { return _ended.AsObservable(); }

    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view utf8) override;
    void OnComposition(std::string_view utf8) override;
    void OnKey(UiKey key) override;

    static void Describe(engine::ComponentType<InputField>& type);

protected:
    void OnEnable() override;

private:
    void Show();
    void Changed();
    void EndEdit();

    std::string _text;
    int _characterLimit = 0;
    engine::ComponentHandle<Text> _textComponent;
    engine::ComponentHandle<Graphic> _placeholder;
    engine::HandlerList _onValueChanged;
    engine::HandlerList _onEndEdit;
    rx::Subject<std::string> _changed;
    rx::Subject<std::string> _ended;
    std::string _composition;
    std::size_t _caret = 0;
    bool _focused = false;
};

}  // namespace vt::ui
