#include "ui/fieldarray.h"

#include "ui/widgets.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

namespace qm {

FieldArray::FieldArray(QWidget* parent, const QStringList& captions) {
    for (int i = 0; i < captions.size(); ++i) {
        fields_.push_back(makeField(parent, arrayName("Text1", i)));
        captions_.push_back(makeLabel(parent, arrayName("Label1", i), captions[i]));
    }
}

std::string FieldArray::text(int index) const {
    return field(index)->text().toStdString();
}

void FieldArray::setText(int index, const std::string& text) {
    field(index)->setText(QString::fromStdString(text));
}

void FieldArray::clear(int first, int last) {
    for (int i = first; i <= last; ++i)
        field(i)->clear();
}

void FieldArray::setEnabled(int first, int last, bool on) {
    for (int i = first; i <= last; ++i) {
        field(i)->setEnabled(on);
        caption(i)->setEnabled(on);
    }
}

void FieldArray::reserveBoldCaptions() {
    for (QLabel* caption : captions_) {
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(caption->text()) + 2);
    }
}

} // namespace qm
