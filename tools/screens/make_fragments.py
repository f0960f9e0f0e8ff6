#!/usr/bin/env python3
"""Writes the screens' scene fragments of Common (boot, title and settings,
save and load) and the slot-card template from one description, so the twelve
cards always follow the template. Run from the repository root after a change:

    python3 tools/screens/make_fragments.py

Every screen is laid out on the 1334 x 750 reference canvas of its parent (the
base fragment's canvases scale it to the window)."""

import json
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
INK = "#2E2930"
SAIL = "#F2E6D0"
FONT = "fonts/ui-latin"  # Japanese comes from the fallback faces
CREW = ["player", "daikoku", "ebisu", "benten", "vishamon", "hotei", "fukurokuju", "jurojin"]


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def obj(id_, parent, name, rect_, components, active=True):
    o = {"id": id_}
    if parent:
        o["parent"] = parent
    o["name"] = name
    o["layer"] = "UI"
    if not active:
        o["active"] = False
    o["rect"] = rect_
    o["components"] = components
    return o


def comp(type_, fields=None, bind=None):
    c = {"type": type_}
    if bind:
        c["bind"] = bind
    if fields:
        c["fields"] = fields
    return c


# The nine-slice pictures the art tool draws (tools/art): pixel size and the
# border kept unscaled on each side. A sliced image names both, so its corners
# and rivets keep their size however large the panel is.
SLICES = {
    "sprites/ui/panel": (96, 96, 32),
    "sprites/ui/button": (160, 64, 30),
    "sprites/ui/button-blue": (160, 64, 30),
    "sprites/ui/button-grey": (160, 64, 30),
    "sprites/ui/slot-card": (560, 140, 40),
    "sprites/ui/popup": (640, 400, 48),
    "sprites/ui/hp-gauge": (320, 40, 16),
}


def image(sprite=None, color=None, sliced=None, raycast=None):
    f = {}
    if sprite:
        f["sprite"] = sprite
    if sliced:
        f["type"] = "Sliced"
        width, height, border = SLICES[sprite]
        f["border"] = [border] * 4
        f["nativeSize"] = [width, height]
    if color:
        f["color"] = color
    if raycast is not None:
        f["raycastTarget"] = raycast
    return comp("Image", f)


def text(value, size=24, align="MiddleCenter", color=INK):
    return comp("Text", {"text": value, "font": FONT, "size": size, "alignment": align, "color": color})


def label(id_, parent, name, value, pos, size, font=24, align="MiddleCenter", color=INK, key=None, anchor=(0.5, 0.5)):
    components = [text(value, font, align, color)]
    if key:
        components.append(comp("LocalizeTextWidget", {"localizeKey": key}))
    return obj(id_, parent, name, rect(pos, size, anchor), components)


def button(id_, parent, name, pos, size, on_click, caption=None, key=None, sprite="sprites/ui/button",
           interactable=True, font=26, anchor=(0.5, 0.5)):
    fields = {"onClick": on_click}
    if not interactable:
        fields["interactable"] = False
    objects = [obj(id_, parent, name, rect(pos, size, anchor),
                   [image(sprite, sliced=True), comp("Button", fields)])]
    if caption is not None or key:
        objects.append(label(id_ + "Label", id_, "Label", caption or "", (0, 0), size, font, key=key))
        objects[-1]["components"][0]["fields"]["raycastTarget"] = False
    return objects


def close_button(id_, parent, on_click, pos=(-50, -50)):
    o = button(id_, parent, "Close", pos, (72, 72), on_click, anchor=(1, 1))
    o.append(obj(id_ + "Icon", id_, "Icon", rect((0, 0), (56, 56)), [image("sprites/ui/icon-close", raycast=False)]))
    return o


def popup(id_, parent, name, view_components, size=(640, 400)):
    """A popup: a full-screen dimming blocker with the panel in its middle."""
    return [obj(id_, parent, name, stretch(),
                [image(color="#00000073"), comp("UiPopup")] + view_components),
            obj(id_ + "Panel", id_, "Panel", rect((0, 0), size), [image("sprites/ui/popup", sliced=True)])]


def write(path, document):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(document, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


# --- boot and loading ------------------------------------------------------------
def boot():
    o = [obj("boot.root", "boot", "BootScreen", stretch(), [
        comp("LoadingView", {
            "loadingView": "#boot.loading/UiView", "titleView": "#title.screen/UiView",
            "networkErrorPopup": "#boot.offline/UiPopup", "retryButton": "#boot.retry/Button",
            "downloadCheckPopupView": "#boot.download/DownloadCheckPopupView",
            "errorPopup": "#boot.error/ErrorPopupView", "downloadOkButton": "#boot.downloadOk/Button",
            "loadingAnimationView": "#boot.icon/LoadingAnimationView"}, ["IBootScreenView"]),
        comp("BootStage", {"logoTypeGothicFontRef": "fonts/fallback-latin",
                           "customLogoTypeGothicFontRef": "fonts/fallback-jp"}, ["IBootStage"]),
        comp("DownloadCheckController", {"okButton": "#boot.downloadOk/Button"}, ["IDownloadCheckController"]),
        comp("NetworkErrorController", {"retryButton": "#boot.retry/Button"}, ["INetworkErrorController"])])]
    o.append(obj("boot.loading", "boot.root", "Loading", stretch(), [
        image(color=INK), comp("UiView", {"show": {"kind": "Fade", "seconds": 0.3},
                                          "hide": {"kind": "Fade", "seconds": 0.5}})]))
    o.append(label("boot.loadingText", "boot.loading", "NowLoading", "Now Loading…  読み込み中", (-320, 60),
                   (420, 40), 24, "MiddleRight", SAIL, anchor=(1, 0)))
    o.append(obj("boot.icon", "boot.loading", "LoadingIcon", rect((-70, 60), (64, 64), (1, 0)), [
        image("sprites/ui/icon-loading", color=SAIL), comp("LoadingAnimationView", {"icon": "#boot.icon/Image"})]))

    o += popup("boot.offline", "boot.root", "OfflinePopup", [])
    o.append(label("boot.offlineText", "boot.offlinePanel", "Message",
                   "ネットワークに接続できません。\nNo network connection.", (0, 40), (560, 160), 28))
    o += button("boot.retry", "boot.offlinePanel", "Retry", (0, -120), (240, 72), [], key="Ok")

    o += popup("boot.download", "boot.root", "DownloadPrompt", [comp("DownloadCheckPopupView", {
        "popup": "#boot.download/UiPopup", "messageText": "#boot.downloadText/Text",
        "subMessageText": "#boot.downloadSubText/Text"})])
    o.append(label("boot.downloadText", "boot.downloadPanel", "Message", "", (0, 60), (580, 120), 28))
    o.append(label("boot.downloadSubText", "boot.downloadPanel", "SubMessage", "", (0, -30), (580, 50), 22))
    o += button("boot.downloadOk", "boot.downloadPanel", "Ok", (0, -120), (240, 72), [], key="Ok")

    o += popup("boot.error", "boot.root", "ErrorPopup", [comp("ErrorPopupView", {
        "uiPopup": "#boot.error/UiPopup", "message": "#boot.errorText/Text",
        "retryButton": "#boot.errorRetry/Button"})])
    o.append(label("boot.errorText", "boot.errorPanel", "Message", "", (0, 50), (580, 190), 24))
    o += button("boot.errorStore", "boot.errorPanel", "Store", (-140, -125), (240, 72),
                ["#boot.error/ErrorPopupView:OnClick"], caption="Store  ストア", sprite="sprites/ui/button-blue")
    o += button("boot.errorRetry", "boot.errorPanel", "Retry", (140, -125), (240, 72), [], key="Ok")
    return {"scene": "Common", "objects": o}


# --- title and settings ----------------------------------------------------------
def title():
    o = [obj("title.screen", "screens", "Title", stretch(), [
        image("sprites/title/background"),
        comp("UiView", {"visible": False, "show": {"kind": "Fade", "seconds": 0.5},
                        "hide": {"kind": "Fade", "seconds": 0.3}, "onShown": ["#title.screen/TitleView:OnShow"]}),
        comp("TitleView", {"uiView": "#title.screen/UiView"}, ["ITitleView"]),
        comp("StartButton", bind=["IStartButton"])])]
    o.append(obj("title.logo", "title.screen", "Logo", rect((0, -170), (720, 208), (0.5, 1)), [
        image("sprites/title/logo-ja"),
        comp("LocalizedImage", {"japaneseSprite": "sprites/title/logo-ja", "englishSprite": "sprites/title/logo-en"})]))
    # The buttons stand on the open sea left of the ship.
    o += button("title.start", "title.screen", "Start", (-480, -60), (300, 76),
                ["#title.screen/StartButton:OnClickStart", "#title.screen/TitleView:HideView"], key="Start")
    o += button("title.continue", "title.screen", "Continue", (-480, -150), (300, 76),
                ["#load.screen/LoadView:Open"], key="Load", sprite="sprites/ui/button-blue")
    o += button("title.settings", "title.screen", "SettingsButton", (-480, -240), (300, 76),
                ["#settings.screen/SettingView:Open"], key="Settings", sprite="sprites/ui/button-grey")

    # The settings screen.
    texts = []
    o.append(obj("settings.screen", "screens", "Settings", stretch(), [
        image(color="#2E2930B3"),
        comp("UiView", {"visible": False, "show": {"kind": "Fade", "seconds": 0.25},
                        "hide": {"kind": "Fade", "seconds": 0.25}}),
        comp("SettingView", {"uiView": "#settings.screen/UiView", "localizeTextViews": texts,
                             "localizeImageViews": ["#title.logo/LocalizedImage"]}, ["ISettingView"]),
        comp("AudioConfig", {"bgmSlider": "#settings.bgm/Slider", "seSlider": "#settings.se/Slider"},
             ["IAudioDevice", "IVolumeSliders"])]))
    o.append(obj("settings.panel", "settings.screen", "Panel", rect((0, 0), (1000, 640)),
                 [image("sprites/ui/panel", sliced=True)]))

    def keyed(id_, parent, name, key, pos, size, font=28, align="MiddleCenter"):
        texts.append("#" + id_ + "/LocalizeTextWidget")
        return label(id_, parent, name, "", pos, size, font, align, key=key)

    o.append(keyed("settings.heading", "settings.panel", "Heading", "Settings", (0, 270), (600, 56), 34))
    for row, (kind, caption) in enumerate([("bgm", "BGM  音楽"), ("se", "SE  効果音")]):
        y = 170 - row * 90
        o.append(label("settings." + kind + "Label", "settings.panel", kind.upper() + "Label", caption,
                       (-300, y), (260, 50), 26, "MiddleLeft"))
        o.append(obj("settings." + kind, "settings.panel", kind.upper() + "Slider", rect((120, y), (480, 28)), [
            image("sprites/ui/hp-gauge", sliced=True),
            comp("Slider", {"minValue": 0, "maxValue": 1, "value": 1,
                            "fillRect": "#settings." + kind + "Fill", "handleRect": "#settings." + kind + "Handle"})]))
        o.append(obj("settings." + kind + "Fill", "settings." + kind, "Fill",
                     {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-8, -8]},
                     [image(color="#B28C2E", raycast=False)]))
        o.append(obj("settings." + kind + "Handle", "settings." + kind, "Handle", rect((0, 0), (36, 44)),
                     [image("sprites/ui/button", sliced=True)]))
    o.append(keyed("settings.languageLabel", "settings.panel", "LanguageLabel", "LanguageDescription",
                   (0, -20), (600, 44), 26))
    for index, (language, caption, colour) in enumerate([("Japanese", "日本語", "#C4553F"),
                                                           ("English", "English", "#2A4073")]):
        id_ = "settings." + language.lower()
        o.append(obj(id_, "settings.panel", language, rect((-150 + index * 300, -95), (260, 72)), [
            image("sprites/ui/button-grey", sliced=True),
            comp("Button", {"onClick": ["#" + id_ + "/LanguageSwitcher:OnClick"]}),
            comp("LanguageSwitcher", {"button": "#" + id_ + "/Button", "language": language}, ["ILanguageSwitcher"]),
            comp("LanguagePanelView", {"language": language, "flagImage": "#" + id_ + "Flag/Image",
                                       "nameText": "#" + id_ + "Name/Text"}, ["ILanguagePanelView"])]))
        o.append(obj(id_ + "Flag", id_, "Flag", rect((-90, 0), (44, 44)), [image(color=colour, raycast=False)]))
        o.append(label(id_ + "Name", id_, "Name", caption, (25, 0), (170, 50), 28))
    o += button("settings.license", "settings.panel", "LicenseButton", (-150, -210), (260, 72),
                ["#license.screen/UiView:Show"], sprite="sprites/ui/button-blue")
    o.append(keyed("settings.licenseLabel", "settings.license", "Label", "License", (0, 0), (260, 72), 26))
    o += button("settings.support", "settings.panel", "SupportButton", (150, -210), (260, 72),
                ["#settings.support/SupportButton:OnClick"], sprite="sprites/ui/button-blue")
    o[-1]["components"].append(comp("SupportButton"))
    o.append(keyed("settings.supportLabel", "settings.support", "Label", "Support", (0, 0), (260, 72), 26))
    o += close_button("settings.close", "settings.panel",
                      ["#settings.screen/UiView:Hide", "#settings.screen/AudioConfig:OnClose"], (-46, -46))
    for item in o:
        for c in item["components"]:
            if c["type"] == "Text" and item["id"] in ("settings.licenseLabel", "settings.supportLabel"):
                c["fields"]["raycastTarget"] = False
    fix_language_handler(o)

    # The licence notices.
    o.append(obj("license.screen", "screens", "License", stretch(), [
        image(color="#2E2930B3"), comp("UiView", {"visible": False, "show": {"kind": "Fade", "seconds": 0.25},
                                                  "hide": {"kind": "Fade", "seconds": 0.25}})]))
    o.append(obj("license.panel", "license.screen", "Panel", rect((0, 0), (1100, 660)),
                 [image("sprites/ui/panel", sliced=True)]))
    o.append(obj("license.text", "license.panel", "Notices", rect((0, -10), (1000, 560)), [
        text("", 16, "UpperLeft"), comp("LicenseView", {"view": "#license.text/Text",
                                                       "licenseText": "text/licenses.txt"})]))
    o += close_button("license.close", "license.panel", ["#license.screen/UiView:Hide"], (-46, -46))
    return {"scene": "Common", "objects": o}


def fix_language_handler(objects):
    """LanguageSwitcher has no handler of its own: it listens to its button."""
    for item in objects:
        for c in item["components"]:
            if c["type"] == "Button" and any("LanguageSwitcher:OnClick" in h for h in c["fields"].get("onClick", [])):
                del c["fields"]["onClick"]
                if not c["fields"]:
                    del c["fields"]


# --- save and load ---------------------------------------------------------------
def card(prefix, slot, parent, pos, mode):
    """One slot card: the template's subtree with its ids under `prefix`."""
    id_ = prefix
    interactable = not (mode == "Save" and slot < 3)
    label_text = "AUTO[{:02}]".format(slot + 1) if slot < 3 else "[{:02}]".format(slot - 2)
    icons = ["sprites/icons/" + who for who in CREW]
    device = comp("SlotDevice", {"slotNumber": slot, "type": mode}, ["ISlotDevice"])
    button_fields = {"onClick": ["#" + id_ + "/SlotDevice:ClickSlot"]}
    if not interactable:
        button_fields["interactable"] = False
    o = [obj(id_, parent, "Slot" + str(slot), rect(pos, (560, 140)), [
        image("sprites/ui/slot-card", sliced=True), comp("Button", button_fields), device,
        comp("SlotView", {
            "screenShotImage": "#" + id_ + "Shot/Image", "realTimeText": "#" + id_ + "Time/Text",
            "playerNameText": "#" + id_ + "Name/Text", "monthText": "#" + id_ + "Month/Text",
            "timeText": "#" + id_ + "Clock/Text", "sceneText": "#" + id_ + "Room/Text",
            "weatherText": "#" + id_ + "Weather/Text", "eventInfoText": "#" + id_ + "Event/Text",
            "fallbackText": "#" + id_ + "NoShot", "newIcon": "#" + id_ + "New", "id": slot,
            "characterIcons": icons}, ["ISlotView"])])]

    def t(suffix, name, value, pos_, size, font=20, align="MiddleLeft"):
        item = label(id_ + suffix, id_, name, value, pos_, size, font, align, anchor=(0, 0.5))
        item["rect"]["pivot"] = [0, 0.5]
        item["components"][0]["fields"]["raycastTarget"] = False
        return item

    # A dark mount for the 16:9 picture over the card's square well.
    o.append(obj(id_ + "Mount", id_, "ShotMount", rect((10, 0), (186, 114), (0, 0.5), (0, 0.5)),
                 [image(color=INK, raycast=False)]))
    o.append(obj(id_ + "Shot", id_, "ScreenShot", rect((14, 0), (178, 100), (0, 0.5), (0, 0.5)),
                 [image("sprites/icons/player", raycast=False)]))
    # Shown by the card for a record without a picture: a quiet note at the
    # right end of the name's row, clear of the portrait the card shows
    # instead (the player's names are at most seven characters, so the row
    # has room); an empty slot keeps the portrait alone.
    o.append(obj(id_ + "NoShot", id_, "NoScreenShot", rect((540, 12), (150, 24), (0, 0.5), (1, 0.5)),
                 [], active=False))
    o.append(label(id_ + "NoShotText", id_ + "NoShot", "Note", "No picture  画像なし", (0, 0), (150, 24), 14,
                   "MiddleRight", color=INK))
    o[-1]["rect"] = stretch()
    o[-1]["components"][0]["fields"]["raycastTarget"] = False
    o.append(t("Label", "SlotLabel", label_text, (206, 44), (140, 30), 22))
    o.append(t("Time", "RealTime", "", (340, 44), (200, 30), 18, "MiddleRight"))
    o.append(t("Name", "PlayerName", "", (206, 12), (330, 30), 22))
    o.append(t("Month", "Month", "", (206, -20), (90, 28), 20))
    o.append(t("Clock", "Time", "", (296, -20), (70, 28), 20))
    o.append(t("Room", "Room", "", (366, -20), (110, 28), 20))
    o.append(t("Weather", "Weather", "", (476, -20), (70, 28), 20))
    o.append(t("Event", "EventInfo", "", (206, -50), (340, 28), 18))
    o[-1]["active"] = False
    o.append(obj(id_ + "New", id_, "New", rect((4, -4), (48, 48), (0, 1), (0, 1)),
                 [image("sprites/ui/icon-new", raycast=False)], active=False))
    return o


CARD_POSITIONS = [(-290, 150), (-290, -10), (-290, -170), (290, 150), (290, -10), (290, -170)]


def screen(kind):
    mode = "Save" if kind == "save" else "Load"
    id_ = kind + ".screen"
    slots = ["#" + kind + ".slot" + str(n) + "/Button" for n in range(6)]
    fields = {kind + "UiView": "#" + id_ + "/UiView", kind + "Slots": slots}
    if kind == "load":
        fields["adButtons"] = ["#load.ad" + str(n) + "Play/Button" for n in (0, 2)]
    o = [obj(id_, "screens", mode + "Screen", stretch(), [
        image(color="#2A4073E6"),
        comp("UiView", {"visible": False, "show": {"kind": "Slide", "seconds": 0.3, "offset": [0, -750]},
                        "hide": {"kind": "Slide", "seconds": 0.25, "offset": [0, -750]}}),
        comp(mode + "View", fields, ["I" + mode + "View"])])]
    o.append(label(kind + ".heading", id_, "Heading", "", (0, -50), (600, 60), 36, color=SAIL, key=mode,
                   anchor=(0.5, 1)))
    o += close_button(kind + ".close", id_, ["#" + id_ + "/" + mode + "View:OnClose"])
    for slot in range(6):
        o += card(kind + ".slot" + str(slot), slot, id_, CARD_POSITIONS[slot], mode)
    if kind == "load":
        for slot in (0, 2):
            guard = "load.ad" + str(slot)
            o.append(obj(guard, id_, "AdGuard" + str(slot), rect(CARD_POSITIONS[slot], (560, 140)), [
                comp("AutoSaveRewardAdButton", {"slotNumber": slot, "playButton": "#" + guard + "Play/Button",
                                                "mask": "#" + guard + "Mask"}, ["AutoSaveRewardAdButton"])]))
            o.append(obj(guard + "Mask", guard, "Mask", stretch(), [image("sprites/ui/slot-card", color="#C8C8C8F2",
                                                                          sliced=True)]))
            o += button(guard + "Play", guard + "Mask", "WatchAd", (0, 0), (300, 70),
                        ["#" + guard + "/AutoSaveRewardAdButton:OnShowAd"], key="WatchAd", interactable=False,
                        font=24)
    return o


def dialog(kind):
    mode = "Save" if kind == "save" else "Load"
    id_ = kind + ".confirm"
    o = popup(id_, "popups", mode + "Confirm", [
        comp(mode + "ConfirmDialogView", {"questionText": "#" + id_ + "Text/Text", "uiPopup": "#" + id_ + "/UiPopup"},
             ["I" + mode + "ConfirmDialogView"]),
        comp(mode + "ConfirmDialogDevice", bind=["I" + mode + "ConfirmDialogDevice"])])
    o.append(label(id_ + "Text", id_ + "Panel", "Question", "", (0, 50), (580, 140), 30))
    # A confirmed load leaves the load screen for the game it brings back; a
    # save stays on its screen, which shows the new card.
    yes = ["#" + id_ + "/" + mode + "ConfirmDialogDevice:" + mode + "Confirm", "#" + id_ + "/UiPopup:Hide"]
    if kind == "load":
        yes.append("#load.screen/LoadView:OnClose")
    o += button(id_ + "Yes", id_ + "Panel", "Yes", (-140, -110), (240, 72), yes, key="Yes")
    o += button(id_ + "No", id_ + "Panel", "No", (140, -110), (240, 72), ["#" + id_ + "/UiPopup:Hide"],
                key="No", sprite="sprites/ui/button-grey")
    return o


def save():
    o = screen("save") + screen("load") + dialog("save") + dialog("load")
    o.append(obj("save.waiting", "popups", "SaveWaiting", stretch(), [
        image(color="#00000080"), comp("UiPopup", {"show": {"kind": "Fade", "seconds": 0.1},
                                                   "hide": {"kind": "Fade", "seconds": 0.15}}),
        comp("SaveWaitingView", {"waitingPopup": "#save.waiting/UiPopup", "savingText": "#save.waitingText/Text",
                                 "waitingMaskImage": "#save.waiting/Image"}, ["ISaveWaitingView"])]))
    o.append(label("save.waitingText", "save.waiting", "Saving", "セーブ中… Saving…", (0, 0), (600, 60), 32,
                   color=SAIL))
    o.append(obj("save.devices", "screens", "SaveDevices", rect(), [
        comp("AutoSaveDevice", {"saveView": "#save.screen", "loadView": "#load.screen"}, ["IAutoSaveDevice"]),
        comp("CaptureScreenDevice", {"saveView": "#save.screen/UiView"}, ["ICaptureScreenDevice"])]))
    return {"scene": "Common", "objects": o}


def template():
    return {"objects": card("card", 3, None, (0, 0), "Save")}


if __name__ == "__main__":
    write(ROOT / "content/scenes/Common/10-boot.scene.json", boot())
    write(ROOT / "content/scenes/Common/20-title.scene.json", title())
    write(ROOT / "content/scenes/Common/30-save.scene.json", save())
    write(ROOT / "content/templates/slot-card.template.json", template())


# --- the rewarded adverts' objects ---------------------------------------------------
def hint_advert():
    """The event-condition popup: in Common, above its screens, so the crew detail
    page (Common's presenter) and the advert rules (Scenario's, which resolve
    from Common) hold the same view."""
    o = popup("ads.eventCondition", "popups", "EventConditionAdvert", [
        comp("EventCondRewardAdView", {"playButton": "#ads.eventConditionPlay/Button",
                                       "popup": "#ads.eventCondition/UiPopup"}, ["IEventCondRewardAdView"])])
    o.append(label("ads.eventConditionText", "ads.eventConditionPanel", "Question", "", (0, 50), (580, 140), 28,
                   key="AskToWatchAds"))
    o += button("ads.eventConditionPlay", "ads.eventConditionPanel", "WatchAd", (-140, -110), (240, 72),
                ["#ads.eventCondition/EventCondRewardAdView:OnShowAd"], key="WatchAd", interactable=False, font=24)
    o += button("ads.eventConditionNo", "ads.eventConditionPanel", "No", (140, -110), (240, 72),
                ["#ads.eventCondition/UiPopup:Hide"], key="No", sprite="sprites/ui/button-grey")
    return {"scene": "Common", "objects": o}


def adverts():
    """The Scenario scene's advert views, without widgets of their own."""
    return [{"id": "ads.views", "name": "RewardedAdverts", "components": [
        comp("AutoSaveRewardAdView", bind=["IAutoSaveRewardAdView"]),
        comp("WeatherChangeRewardAdView", bind=["IWeatherChangeRewardAdView"])]}]


def add_adverts_to_scenario():
    path = ROOT / "content/scenes/Scenario.scene.json"
    scene = json.loads(path.read_text(encoding="utf-8"))
    scene["objects"] = [o for o in scene["objects"] if not o["id"].startswith("ads.")] + adverts()
    write(path, scene)
    write(ROOT / "content/scenes/Common/45-hint-ad.scene.json", hint_advert())


if __name__ == "__main__":
    add_adverts_to_scenario()
