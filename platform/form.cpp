// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include "window_frame.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImageReader>
#include <QPainter>
#include <QScreen>
#include <QThreadPool>

#include <algorithm>
#include <map>
#include <memory>

namespace platform {
namespace {

// A small square within a square: the pointer shown over the form's own
// surface when the form asks for the icon pointer.
QCursor iconPointer()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(0, 0, 15, 15);
    painter.setBrush(Qt::black);
    painter.drawRect(5, 5, 5, 5);
    painter.end();
    return QCursor(pixmap, 8, 8);
}

void setColours(
    QWidget *widget, QPalette::ColorRole back, OleColour backColour, QPalette::ColorRole fore, OleColour foreColour)
{
    QPalette palette = widget->palette();
    palette.setColor(back, colourOf(backColour));
    palette.setColor(fore, colourOf(foreColour));
    widget->setPalette(palette);
}

bool isWindowed(ControlKind kind)
{
    return kind == ControlKind::CheckBox || kind == ControlKind::TextBox;
}

} // namespace

QRect pixelsOf(const Twips &twips)
{
    return QRect(twips.left / twipsPerPixel, twips.top / twipsPerPixel, twips.width / twipsPerPixel,
        twips.height / twipsPerPixel);
}

QColor colourOf(OleColour colour)
{
    if (colour & 0x80000000u) {
        const QPalette palette = QApplication::palette();
        switch (colour & 0xFF) {
        case 5:
            return palette.color(QPalette::Base);
        case 8:
            return palette.color(QPalette::Text);
        case 14:
            return palette.color(QPalette::HighlightedText);
        case 15:
            return palette.color(QPalette::Button);
        case 18:
            return palette.color(QPalette::ButtonText);
        default:
            return palette.color(QPalette::WindowText);
        }
    }
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QFont fontOf(const FontSpec &spec)
{
    // Stand-ins that show Cyrillic at the same size and weight; the project's
    // set-up installs them.
    static const QHash<QString, QString> standIns{
        {QStringLiteral("MS Sans Serif"), QStringLiteral("PT Sans")},
        {QStringLiteral("Century"), QStringLiteral("C059")},
    };
    QString family = spec.family.toString();
    if (!QFontDatabase::families(QFontDatabase::Cyrillic).contains(family))
        family = standIns.value(family, family);
    QFont font(family);
    font.setStyleHint(family == QLatin1String("C059") ? QFont::Serif : QFont::SansSerif);
    // Points at 96 dots per inch, as pixels: the layout's pixels scale the same way.
    font.setPixelSize(qRound(spec.points * 96.0 / 72.0));
    font.setWeight(QFont::Weight(spec.weight));
    return font;
}

QImage pictureOf(const PictureSpec &spec)
{
    const QString resource = spec.resource.toString();
    QImageReader reader(resource);
    QImage image;
    if (spec.iconImageSize > 0) {
        // Of an icon file's images of that size, the last listed has the most colours.
        for (int i = 0; i < reader.imageCount(); ++i) {
            if (!reader.jumpToImage(i))
                break;
            QImage candidate = reader.read();
            if (candidate.width() == spec.iconImageSize && candidate.height() == spec.iconImageSize)
                image = candidate;
        }
    } else {
        image = reader.read();
    }
    if (image.isNull())
        throw RuntimeError(RuntimeError::BadPicture, QStringLiteral("не удалось загрузить рисунок %1").arg(resource));
    return image;
}

namespace {

// Decoding the pictures is most of what making a form costs, and they do not
// depend on each other: a few threads decode them while the form sets itself
// up. Four are done with them all before the first is needed; more only take
// time from the form's own thread. Waits for every picture when destroyed.
class PictureDecoders
{
public:
    PictureDecoders() { m_threads.setMaxThreadCount(4); }

    // The picture, or the decoding's RuntimeError, once it is ready.
    std::future<QImage> decode(const PictureSpec &spec)
    {
        auto promise = std::make_shared<std::promise<QImage>>();
        std::future<QImage> picture = promise->get_future();
        m_threads.start([promise, spec] {
            try {
                promise->set_value(pictureOf(spec));
            } catch (...) {
                promise->set_exception(std::current_exception());
            }
        });
        return picture;
    }

private:
    QThreadPool m_threads;
};

} // namespace

Form::Form(Services &services, const FormSpec &form, std::span<const ControlSpec> controls, QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_services(services)
    , m_spec(form)
{
    // Each picture is taken where it would have been decoded, so that a bad
    // one is reported at the same point.
    PictureDecoders decoders;
    std::future<QImage> formPicture;
    if (!form.picture.resource.isEmpty())
        formPicture = decoders.decode(form.picture);
    std::map<const ControlSpec *, std::future<QImage>> controlPictures;
    for (const ControlSpec &spec : controls)
        if (spec.kind == ControlKind::Image && !spec.picture.resource.isEmpty())
            controlPictures[&spec] = decoders.decode(spec.picture);

    setObjectName(form.name.toString());
    setWindowTitle(form.caption.toString());
    setFixedSize(pixelsOf(form.clientArea).size());
    setFont(fontOf(form.font));
    setColours(this, QPalette::Window, form.backColour, QPalette::WindowText, form.foreColour);
    if (formPicture.valid())
        m_picture = QPixmap::fromImage(formPicture.get());
    if (!form.icon.resource.isEmpty())
        setWindowIcon(QIcon(form.icon.resource.toString()));
    if (form.mousePointer == MousePointer::Icon)
        setCursor(iconPointer());

    // A control earlier in the stored order lies above those after it, and the
    // windowed controls lie above all windowless ones: Qt stacks later children
    // on top, so windowless ones are made from the last to the first, then the
    // windowed ones.
    std::vector<const ControlSpec *> order;
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        if (!isWindowed(it->kind))
            order.push_back(&*it);
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        if (isWindowed(it->kind))
            order.push_back(&*it);

    std::vector<std::pair<int, QWidget *>> tabOrder;
    for (const ControlSpec *spec : order) {
        const auto picture = controlPictures.find(spec);
        QWidget *control = createControl(
            *spec, picture != controlPictures.end() ? std::move(picture->second) : std::future<QImage>());
        if (spec->index >= 0)
            m_arrays[spec->name.toString()].insert(spec->index, control);
        else
            m_controls.insert(spec->name.toString(), control);
        if (spec->tabIndex >= 0)
            tabOrder.emplace_back(spec->tabIndex, control);
    }

    std::sort(tabOrder.begin(), tabOrder.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<std::pair<int, QWidget *>> tabStops;
    for (size_t i = 0; i < tabOrder.size(); ++i) {
        QWidget *control = tabOrder[i].second;
        if (control->focusPolicy() != Qt::NoFocus)
            tabStops.push_back(tabOrder[i]);
        if (auto *label = qobject_cast<Label *>(control); label && i + 1 < tabOrder.size()) {
            QWidget *next = tabOrder[i + 1].second;
            if (!qobject_cast<CheckBox *>(next))
                m_labels.emplace_back(next, label);
        }
    }
    for (size_t i = 1; i < tabStops.size(); ++i)
        setTabOrder(tabStops[i - 1].second, tabStops[i].second);
    if (!tabStops.empty())
        tabStops.front().second->setFocus();
}

QWidget *Form::createControl(const ControlSpec &spec, std::future<QImage> picture)
{
    QWidget *control = nullptr;
    switch (spec.kind) {
    case ControlKind::CheckBox: {
        auto *box = new CheckBox(this);
        box->setText(spec.caption.toString());
        setColours(box, QPalette::Button, spec.backColour, QPalette::ButtonText, spec.foreColour);
        control = box;
        break;
    }
    case ControlKind::TextBox: {
        auto *box = new TextBox(this);
        box->setText(spec.caption.toString());
        box->setAlignment(spec.alignment == Alignment::Centre ? Qt::AlignCenter
                : spec.alignment == Alignment::Right          ? Qt::AlignRight | Qt::AlignVCenter
                                                              : Qt::AlignLeft | Qt::AlignVCenter);
        setColours(box, QPalette::Base, spec.backColour, QPalette::Text, spec.foreColour);
        control = box;
        break;
    }
    case ControlKind::Label: {
        auto *label = new Label(this);
        label->setCaption(spec.caption.toString());
        label->setAlignment(spec.alignment);
        label->setBackStyle(spec.backStyle);
        setColours(label, QPalette::Window, spec.backColour, QPalette::WindowText, spec.foreColour);
        control = label;
        break;
    }
    case ControlKind::Image: {
        auto *image = new Image(this);
        image->setStretch(spec.stretch);
        if (picture.valid())
            image->setPicture(QPixmap::fromImage(picture.get()));
        control = image;
        break;
    }
    case ControlKind::Shape: {
        auto *shape = new Shape(this);
        shape->setShape(spec.shape);
        shape->setFillColour(colourOf(spec.fillColour));
        shape->setBorderColour(colourOf(spec.borderColour));
        control = shape;
        break;
    }
    }
    control->setObjectName(spec.name.toString());
    control->setGeometry(pixelsOf(spec.place));
    if (spec.font)
        control->setFont(fontOf(*spec.font));
    if (!spec.toolTip.isEmpty())
        control->setToolTip(spec.toolTip.toString());
    control->setVisible(spec.visible);
    return control;
}

void Form::start()
{
    runEvent([this] { Form_Load(); });
    if (m_spec.startUpPosition != StartUpPosition::Manual) {
        // No owner: centred on the screen.
        const QRect available = (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
        placeCentred(*this, available, available);
    } else {
        move(pixelsOf(m_spec.clientArea).topLeft());
    }
    show();
}

void Form::runEvent(const std::function<void()> &handler)
{
    // No operation runs after a run-time error, not even while its report is
    // on show.
    if (m_failed)
        return;
    try {
        handler();
    } catch (const RuntimeError &error) {
        m_failed = true;
        m_services.reportRuntimeError(error);
    }
}

Label *Form::labelOf(const QWidget *control) const
{
    for (const auto &[named, label] : m_labels)
        if (named == control)
            return label;
    return nullptr;
}

QWidget *Form::labelledBy(const Label *label) const
{
    for (const auto &[named, namer] : m_labels)
        if (namer == label)
            return named;
    return nullptr;
}

void Form::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.drawPixmap(0, 0, m_picture);
}

} // namespace platform
