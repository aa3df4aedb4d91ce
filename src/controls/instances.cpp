/*
 * Builds the stored property sets of the program's buttons from constant tables: thirteen menu
 * entries chosen by index, command buttons by Command and picture buttons by PictureButton kind.
 * Each settings function starts from a bag of fixed properties and then writes the row's colours,
 * font, skins and pointer. Each factory function hands that bag and a name to a new XpButton or
 * SkinButton under the given parent. Menu entries always carry pointer kIconPointer; command and
 * picture buttons carry the hand picture only on rows marked hand.
 */
#include "controls/instances.h"

#include "controls/skins.h"
#include "ui/designunits.h"

namespace tav::controls::instances {

namespace {

// Every XP button stores pointer 99, the MouseIcon picture: the hand where
// its row says so, else no picture, which shows the standard arrow. The
// picture buttons marked hand store the same; the others store nothing.
constexpr int kIconPointer = 99;

// Stores the skins' hand cursor as MouseIcon; callers pair it with MousePointer kIconPointer so
// that picture is the pointer shown.
void storeHand(PropertyBag &bag)
{
    bag.write<Picture>(QStringLiteral("MouseIcon"), skins::handCursor(), Picture());
}

// One row per menu entry index: its back colour, whether the entry is enabled, and whether its
// text is written black.
struct MenuEntry {
    Bgr back;
    bool enabled;
    bool blackText;
};

// Indexed by the menu entry's index; menuEntrySettings clamps into 0 to 12, so the thirteen rows
// cover every index.
constexpr MenuEntry kMenuEntries[13] = {
    {0x00E4A88A, true, false},  {0x0075DBFF, true, false}, {0x009FCDBD, true, false},
    {0x009F9EF0, true, false},  {0x00C0FFC0, false, true}, {0x0080FF80, true, false},
    {0x0080C0FF, true, false},  {0x00C0ABD8, false, false}, {0x000080FF, false, true},
    {0x009FCDBD, false, true},  {0x0080C0FF, false, true}, {0x0080FF80, false, true},
    {0x00FFC0FF, true, false},
};

struct CommandEntry {
    Command command;
    const char *name;
    qreal points;
    bool hand;
    Bgr back;
    Bgr fore;
};

// Looked up by command; only cmdView and XpBs2 carry the hand, and only XpBs5 uses an 18-point
// font.
constexpr CommandEntry kCommands[] = {
    {Command::cmdView, "cmdView", 9.75, true, 0x008080FF, SysButtonText},
    {Command::cmdREP, "cmdREP", 9.75, false, SysButtonFace, SysButtonText},
    {Command::cmdRST, "cmdRST", 9.75, false, SysButtonFace, SysButtonText},
    {Command::XpBs2, "XpBs2", 9.75, true, SysButtonFace, SysButtonText},
    {Command::XpBs3, "XpBs3", 9.75, false, SysButtonFace, SysButtonText},
    {Command::XpBs4, "XpBs4", 9.75, false, SysButtonFace, SysButtonText},
    {Command::XpBs5, "XpBs5", 18, false, 0x000000FF, 0x0000FFFF},
    {Command::cmdOK, "cmdOK", 9.75, false, SysButtonFace, SysButtonText},
};

struct PictureEntry {
    PictureButton kind;
    skins::Kind skin;
    bool overSkin;      // a lighter or red variant while the pointer is over it
    Bgr transparent;    // see-through colour of the shape
    Bgr back;
    bool hand;
};

constexpr Bgr kDefaultKey = 0xFF0000;
constexpr Bgr kArrowBack = 0x80C0FF;

constexpr PictureEntry kPictures[] = {
    {PictureButton::Next, skins::Kind::NextArrow, false, 0xC0ABD8, kArrowBack, true},
    {PictureButton::Back, skins::Kind::BackArrow, false, 0x75DBFF, kArrowBack, true},
    {PictureButton::ItemScoreBack, skins::Kind::BackArrow, false, 0xC0C0FF, kArrowBack, true},
    {PictureButton::ReportBack, skins::Kind::ReportBack, false, 0x75DBFF, kArrowBack, true},
    {PictureButton::PanelClose, skins::Kind::PanelClose, true, kDefaultKey, SysButtonFace, true},
    {PictureButton::Exit, skins::Kind::Exit, true, kDefaultKey, SysButtonFace, true},
    {PictureButton::Minimise, skins::Kind::Minimise, true, kDefaultKey, SysButtonFace, true},
    {PictureButton::EditName, skins::Kind::EditName, true, kDefaultKey, SysButtonFace, true},
    {PictureButton::ExitDialogClose, skins::Kind::ExitDialogClose, true, kDefaultKey, SysButtonFace, false},
    {PictureButton::ResetDialogClose, skins::Kind::ResetDialogClose, true, kDefaultKey, SysButtonFace, false},
};

// Wraps a Picture in a QVariant so it can sit in a bag's initializer list.
QVariant picture(const Picture &p) { return QVariant::fromValue(p); }

// Linear search; a command with no row falls back to the first row, cmdView, and takes its font,
// colours and hand.
const CommandEntry &commandEntry(Command command)
{
    for (const CommandEntry &e : kCommands)
        if (e.command == command)
            return e;
    return kCommands[0];
}

// Same fallback: an unlisted kind gets the Next arrow row.
const PictureEntry &pictureEntry(PictureButton kind)
{
    for (const PictureEntry &e : kPictures)
        if (e.kind == kind)
            return e;
    return kPictures[0];
}

} // namespace

PropertyBag menuEntrySettings(int index, const QString &caption)
{
    // Out-of-range indexes reuse the nearest row: 15 reads row 12 and -1 reads row 0, while
    // menuEntry still names the button with the unclamped index.
    const MenuEntry &e = kMenuEntries[qBound(0, index, 12)];
    PropertyBag bag{
        {QStringLiteral("BackColor"), e.back},
        {QStringLiteral("ShowFocusRect"), false},
        {QStringLiteral("Caption"), caption},
        {QStringLiteral("OriginalPicSizeW"), 0},
        {QStringLiteral("OriginalPicSizeH"), 0},
        {QStringLiteral("Font"), ui::arialFont(8.25, true)},
        {QStringLiteral("MousePointer"), kIconPointer},
    };
    storeHand(bag);
    // Only rows marked disabled write Enabled, and only rows marked blackText write ForeColor 0.
    if (!e.enabled)
        bag.write<bool>(QStringLiteral("Enabled"), false, true);
    if (e.blackText)
        bag.write<Bgr>(QStringLiteral("ForeColor"), 0, SysButtonText);
    // Index 9 alone gets its own pressed, hover and mask colours on top of its row.
    if (index == 9) {
        bag.write<Bgr>(QStringLiteral("XPColor_Pressed"), 0x00FFFF80, SysButtonHighlight);
        bag.write<Bgr>(QStringLiteral("XPColor_Hover"), SysButtonShadow, SysLight);
        bag.write<Bgr>(QStringLiteral("MaskColor"), 0x00404040, 0);
    }
    return bag;
}

XpButton *menuEntry(QWidget *parent, int index, const QString &caption)
{
    return new XpButton(ui::elementName(QStringLiteral("XpBs1"), index), menuEntrySettings(index, caption), parent);
}

PropertyBag commandSettings(Command command, const QString &caption)
{
    const CommandEntry &e = commandEntry(command);
    PropertyBag bag{
        {QStringLiteral("Caption"), caption},
        {QStringLiteral("ButtonStyle"), int(XpButton::Xp)},
        {QStringLiteral("OriginalPicSizeW"), 0},
        {QStringLiteral("OriginalPicSizeH"), 0},
        {QStringLiteral("Font"), ui::sansSerifFont(e.points, true)},
        {QStringLiteral("MousePointer"), kIconPointer},
    };
    // MousePointer is always kIconPointer here, but only rows marked hand store the hand picture,
    // so the others show the standard arrow.
    if (e.hand)
        storeHand(bag);
    bag.write<Bgr>(QStringLiteral("BackColor"), e.back, SysButtonFace);
    bag.write<Bgr>(QStringLiteral("ForeColor"), e.fore, SysButtonText);
    return bag;
}

XpButton *commandButton(QWidget *parent, Command command, const QString &caption)
{
    // The row's name becomes the button's name; a command without a row is named cmdView.
    return new XpButton(QLatin1String(commandEntry(command).name), commandSettings(command, caption), parent);
}

PropertyBag pictureButtonSettings(PictureButton kind)
{
    const PictureEntry &e = pictureEntry(kind);
    const Picture up = skins::skin(e.skin);
    PropertyBag bag{
        {QStringLiteral("Appearance"), 2},
        {QStringLiteral("BorderStyle"), 0},
        {QStringLiteral("Caption"), QString()},
        {QStringLiteral("Font"), ui::sansSerifFont(8.25)},
        {QStringLiteral("SkinUp"), picture(up)},
    };
    // Rows with overSkin reuse the up picture when pressed and load the Over look for hovering;
    // the others store only SkinUp.
    if (e.overSkin) {
        bag.write<Picture>(QStringLiteral("SkinDown"), up, Picture());
        bag.write<Picture>(QStringLiteral("SkinOver"), skins::skin(e.skin, skins::Look::Over), Picture());
    }
    bag.write<Bgr>(QStringLiteral("BackColor"), e.back, SysButtonFace);
    bag.write<Bgr>(QStringLiteral("TransparentColor"), e.transparent, kDefaultKey);
    // Hand rows store both the picture and pointer kIconPointer; the two dialog close rows store
    // neither.
    if (e.hand) {
        storeHand(bag);
        bag.write<int>(QStringLiteral("MousePointer"), kIconPointer, 0);
    }
    return bag;
}

SkinButton *pictureButton(QWidget *parent, const QString &name, PictureButton kind)
{
    return new SkinButton(name, pictureButtonSettings(kind), parent);
}

} // namespace tav::controls::instances
