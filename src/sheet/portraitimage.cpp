#include "sheet/portraitimage.h"

#include "core/translate.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace vantorel {

namespace {

// The most pixels on either side that are decoded at all, and the most
// memory a decode may take (megabytes): a 50,000-pixel square is refused
// before a byte of it is unpacked.
constexpr int kMostSide = 8192;
constexpr int kMostDecodeMegabytes = 300;

// A text of this file in the reader's language.
QString Words(const std::string& text)
{
    return QString::fromStdString(text);
}

// Whether a JPEG's bytes end in its end-of-image marker (trailing padding
// aside): libjpeg fills a truncated picture with grey and only warns.
bool JpegIsWhole(const QByteArray& bytes)
{
    qsizetype end = bytes.size();
    while (end > 0 && (bytes[end - 1] == '\0' || bytes[end - 1] == '\n' || bytes[end - 1] == '\r')) {
        --end;
    }
    return end >= 2 && static_cast<unsigned char>(bytes[end - 2]) == 0xFF &&
           static_cast<unsigned char>(bytes[end - 1]) == 0xD9;
}

// Decodes `bytes` as a PNG or JPEG within the limits; sets `problem` (a few
// words) when it cannot.
QImage Decode(const QByteArray& bytes, QString* problem)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kMostDecodeMegabytes);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg") {
        *problem = Words(Translate("PortraitImage", "it is not a PNG or JPEG picture"));
        return {};
    }
    if (format == "jpeg" && !JpegIsWhole(bytes)) {
        *problem = Words(Translate("PortraitImage", "the picture is cut short"));
        return {};
    }
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMostSide || size.height() > kMostSide) {
        *problem =
            size.isValid()
                ? Words(Translate("PortraitImage", "the picture is %1 × %2 pixels, more than %3 on a side"))
                      .arg(size.width())
                      .arg(size.height())
                      .arg(kMostSide)
                : Words(Translate("PortraitImage", "the picture is damaged"));
        return {};
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        *problem = Words(Translate("PortraitImage", "the picture is damaged or cut short"));
        return {};
    }
    return image;
}

} // namespace

PortraitChoice MakePortrait(const QByteArray& fileBytes)
{
    QString problem;
    QImage image = Decode(fileBytes, &problem);
    if (image.isNull()) {
        return {{}, problem};
    }
    if (image.width() > kPortraitSide || image.height() > kPortraitSide) {
        image = image.scaled(kPortraitSide, kPortraitSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, "png");
    if (!writer.write(image)) {
        return {{}, writer.errorString()};
    }
    return {png, {}};
}

QImage DecodePortrait(std::string_view png)
{
    if (png.empty()) {
        return {};
    }
    QString problem;
    return Decode(QByteArray::fromRawData(png.data(), static_cast<qsizetype>(png.size())), &problem);
}

} // namespace vantorel
