#include "platform/host/dropped_files.h"

#include <QByteArray>
#include <QMimeData>
#include <QSysInfo>
#include <QUrl>

namespace platform::host {
namespace {

bool namesThisMachine(const QString& host)
{
    return host.isEmpty() || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
        || host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
}

} // namespace

std::vector<std::string> LocalFilesOf(const QMimeData& data)
{
    std::vector<std::string> files;
    const QByteArray list = data.data(QStringLiteral("text/uri-list"));
    for (QByteArray line : list.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QUrl url = QUrl::fromEncoded(line);
        if (!url.isValid() || !url.isLocalFile() || !namesThisMachine(url.host()))
            continue;
        // The fully encoded path keeps every byte that is not valid UTF-8 percent-encoded, so
        // decoding it gives the name's bytes back unchanged.
        const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        if (!path.isEmpty())
            files.emplace_back(path.constData(), static_cast<std::size_t>(path.size()));
    }
    return files;
}

} // namespace platform::host
