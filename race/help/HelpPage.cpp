// SPDX-License-Identifier: GPL-2.0-or-later
#include "HelpPage.h"

#include <QFontMetrics>
#include <QStyle>
#include <QTextDocument>

#include <memory>

namespace {

constexpr int MinimumLines = 4;

} // namespace

HelpPage::HelpPage(const QString &name, const QString &html, QWidget *parent) : QTextEdit(parent)
{
    setAccessibleName(name);
    setHtml(html);
    // A caret, so that the arrow keys move through the text line by line, as screen readers read
    // it; Tab goes on to the next control rather than through the links.
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

QSize HelpPage::sizeHint() const
{
    // Measured on a copy, so that the shown text keeps its layout; once for each font.
    if (m_wholeText.isEmpty() || m_measuredFont != font()) {
        const std::unique_ptr<QTextDocument> whole(document()->clone());
        whole->setDefaultFont(font());
        whole->setTextWidth(TextWidth);
        // Room for the scroll bar beside the text: a page that once had one, on a smaller size,
        // keeps it as long as the text does not fit beside it.
        const int frame = 2 * frameWidth();
        const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        m_wholeText = QSize(TextWidth + scrollBar + frame, qCeil(whole->size().height()) + frame);
        m_measuredFont = font();
    }
    return m_wholeText;
}

QSize HelpPage::minimumSizeHint() const
{
    return { sizeHint().width(), MinimumLines * fontMetrics().lineSpacing() + 2 * frameWidth() };
}
