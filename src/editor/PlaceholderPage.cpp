/*
 * Builds a page whose whole content is one centred label, owned by the page as its parent.
 */
#include "PlaceholderPage.h"

#include <QLabel>
#include <QVBoxLayout>

namespace agk36::editor {

PlaceholderPage::PlaceholderPage(EditorContext& context, QWidget* parent)
    : EditorPage(context, parent) {
    auto* layout = new QVBoxLayout(this);
    auto* line = new QLabel(tr("这一页还没有做好。"), this);
    line->setAlignment(Qt::AlignCenter);
    layout->addWidget(line);
}

}  // namespace agk36::editor
