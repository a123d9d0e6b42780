#include "config/UnicodeText.hpp"

#include <QStringDecoder>

namespace {

QStringDecoder make_decoder()
{
    return QStringDecoder(QStringConverter::Utf8,
                          QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
}

} // namespace

QString UnicodeText::decode_lossy(std::string_view utf8)
{
    auto decoder = make_decoder();
    return decoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::optional<QString> UnicodeText::decode_strict(std::string_view utf8)
{
    auto decoder = make_decoder();
    QString text = decoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

std::string UnicodeText::to_utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string UnicodeText::make_valid_utf8(std::string_view bytes)
{
    if (decode_strict(bytes)) {
        return std::string(bytes);
    }
    return to_utf8(decode_lossy(bytes));
}
