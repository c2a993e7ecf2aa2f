// The colours of the light and the dark theme, and the rules that keep a text
// readable on what it is drawn on (WCAG AA: 4.5:1 for body text, 3:1 for large
// text and for the focus ring).
#pragma once

#include "models.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <initializer_list>
#include <vector>

namespace aurelo {

inline constexpr double kBodyTextMinContrast = 4.5;
inline constexpr double kLargeTextMinContrast = 3.0;

// Every colour the views draw with, by what it is for. The names are the
// ones the views use (through Theme).
struct Palette {
    Argb background;  // the window behind the cards
    Argb surface;     // cards, sheets, the bars
    Argb surfaceAlt;  // panels inside a card (stat boxes, rows, forms)
    Argb border;      // card edges and dividers
    Argb track;       // progress tracks, chart grid lines, the month bar
    Argb hover;       // a flat control under the pointer
    Argb pressed;     // a flat control held down
    Argb textDark;    // titles and figures
    Argb textBody;    // running text
    Argb textMuted;   // secondary text
    Argb grey;        // hints, captions and their icons
    Argb lightGrey;   // decoration: separators, idle outlines, disabled marks
    Argb green;       // gains and done, as text and marks
    Argb red;         // losses and errors, as text and marks
    Argb orange;      // a warning's fill
    Argb slate;       // the neutral fill of notices and buttons
    Argb blue;        // progress and linked-note marks
    Argb purple;      // the fund's marks
    Argb warningText; // a warning said in text
    Argb errorFill;   // the fill of an error notice
    Argb dangerSoft;  // the pale fill of a delete button
    Argb dangerSoftHover;
    Argb fieldError; // a field that failed validation
    Argb fieldHover; // a field under the pointer
    Argb snackbar;   // the short notice at the bottom
    Argb shadow;     // drop shadows (drawn faint)
    Argb scrim;      // what dims the page behind a sheet (drawn faint)
    Argb onFill;     // light text on a strong fill
    Argb ink;        // dark text on a fill too light for onFill
};

const Palette& lightPalette();
const Palette& darkPalette();
inline const Palette& paletteFor(bool dark)
{
    return dark ? darkPalette() : lightPalette();
}

// The text colour for a strong fill: the light one when it reaches body-text
// contrast, else the dark ink (whichever is stronger when neither does).
Argb textOnFill(Argb fill);

// `color` moved toward black (on a light background) or white (on a dark one)
// until it reaches `minRatio` against every colour of `backgrounds`; the
// person's accent stays recognisable as a text or ring colour this way.
Argb readableOn(Argb color, std::initializer_list<Argb> backgrounds, double minRatio);

// A filter chip drawn in `color`, chosen or not, in one theme. A chosen chip
// is a faint wash of its colour with its colour as outline, label and cross,
// the label and cross darkened (light theme) or lightened (dark theme) until
// they read on the wash, also under the pointer and held down. An idle chip
// takes the theme's surface, outline and muted text.
struct ChipColors {
    Argb fill;
    Argb border;
    Argb label;
    Argb cross;
};
ChipColors chipColors(Argb color, bool selected, bool dark);
// What a chip's fill turns into under the pointer (`pressed` false) or held
// down: the theme's text colour laid faintly over it, as the chip draws it.
Argb chipFillUnder(Argb fill, bool pressed, bool dark);

// A small tag or badge in `color` (a category's on an entry card, the fund's
// mark, a goal's link, "Auto"): a faint wash of its colour, drawn translucent
// over whatever it sits on, and its label and icon in its colour, darkened
// (light theme) or lightened (dark theme) until they read on that wash laid
// over the window, a card and a panel.
struct TagColors {
    Argb wash;   // carries its own alpha
    Argb border; // carries its own alpha
    Argb label;
};
TagColors tagColors(Argb color, bool dark);
// The opaque colours a tag's wash makes of the grounds it is drawn on.
std::vector<Argb> tagGrounds(Argb color, bool dark);

// The keyboard focus ring for `accent` in this theme, and what goes between the
// ring and the control it surrounds.
Argb focusRingFor(Argb accent, bool dark);
Argb focusInnerFor(bool dark);

// "#rrggbb".
QString colorName(Argb color);
// "#aarrggbb", for a colour drawn translucent.
QString colorNameWithAlpha(Argb color);

// The palette in force, for QML: every colour by name, the accent's readable
// forms and the ring. Changes when the theme or the accent does.
class ThemePalette : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark NOTIFY changed FINAL)
    Q_PROPERTY(QVariantMap colors READ colors NOTIFY changed FINAL)

public:
    explicit ThemePalette(QObject* parent = nullptr);

    [[nodiscard]] bool dark() const { return m_dark; }
    void setDark(bool dark);
    // The accent as the store names it ("#aarrggbb").
    void setAccent(const QString& accentName);
    [[nodiscard]] QVariantMap colors() const { return m_colors; }

    // The text colour for a fill named as QML names colours.
    Q_INVOKABLE static QString textOn(const QString& fillName);
    // The colours of a filter chip in `colorName` ("fill", "hover", "pressed",
    // "border", "label", "cross"; see chipColors).
    // A text in `colorName` (a goal's, an account's or a type's own colour),
    // darkened or lightened until it reads on the window, a card and a panel.
    Q_INVOKABLE static QString readable(const QString& colorName, bool dark);
    // The focus ring for a control drawn in `colorName` (see focusRingFor).
    Q_INVOKABLE static QString ring(const QString& colorName, bool dark);
    Q_INVOKABLE static QVariantMap chip(const QString& colorName, bool selected, bool dark);
    // The colours of a tag in `colorName` ("wash", "border", "label"; see tagColors).
    Q_INVOKABLE static QVariantMap tag(const QString& colorName, bool dark);

Q_SIGNALS:
    void changed();

private:
    void rebuild();

    bool m_dark = false;
    Argb m_accent = kDefaultAccentColor;
    QVariantMap m_colors;
};

} // namespace aurelo
