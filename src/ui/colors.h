#pragma once

class QWidget;
class QColor;

namespace qm {

// Colours travel as 0x00BBGGRR numbers: 255 red, 65280 green, 16711680 blue.
inline constexpr unsigned kRed = 255;
inline constexpr unsigned kGreen = 65280;
inline constexpr unsigned kBlue = 16711680;
inline constexpr unsigned kBlack = 0;
inline constexpr unsigned kWhite = 16777215;
inline constexpr unsigned kYellow = 65535;

QColor toQColor(unsigned bgr);
unsigned fromQColor(const QColor& color);

// The text colour of a label, field or button.
void setForeColor(QWidget* widget, unsigned bgr);
unsigned foreColor(const QWidget* widget);
void setBackColor(QWidget* widget, unsigned bgr);

} // namespace qm
