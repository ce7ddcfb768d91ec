#include "CoreTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace agk36::shell {

namespace {

constexpr char kContext[] = "Messages";

// The texts as the core hands them over; listed here so that the translation tools find them.
[[maybe_unused]] const char* const kCatalogue[] = {
    // Template document and file.
    QT_TRANSLATE_NOOP("Messages", "错误"),
    QT_TRANSLATE_NOOP("Messages", "保存当前程序吗??"),
    QT_TRANSLATE_NOOP("Messages", "文件格式错误!!"),
    QT_TRANSLATE_NOOP("Messages", "中文版程序模板 (*.ATC)"),
    QT_TRANSLATE_NOOP("Messages", "英文版程序模板 (*.atx)"),
    QT_TRANSLATE_NOOP("Messages", "另存为"),
    QT_TRANSLATE_NOOP("Messages", "%1 已存在。\n要替换它吗?"),
    // Simulator.
    QT_TRANSLATE_NOOP("Messages", "没有可执行的程序"),
    QT_TRANSLATE_NOOP("Messages", "请定义您的应用程序!!"),
    // Transfers.
    QT_TRANSLATE_NOOP("Messages", "接收数据"),
    QT_TRANSLATE_NOOP("Messages", "连接端口无法打开!!"),
    QT_TRANSLATE_NOOP("Messages", "设置红外线装置失败!!"),
    QT_TRANSLATE_NOOP("Messages", "设置连接端口失败!!"),
    QT_TRANSLATE_NOOP("Messages", "无法打开通讯端口!!"),
    QT_TRANSLATE_NOOP("Messages", "无法设定红外线装置!!"),
    QT_TRANSLATE_NOOP("Messages", "终端机尚未就绪!!"),
    QT_TRANSLATE_NOOP("Messages", "下载失败!!"),
    QT_TRANSLATE_NOOP("Messages", "下载失败,再试一次吗??"),
    QT_TRANSLATE_NOOP("Messages", "下载完毕!!"),
    QT_TRANSLATE_NOOP("Messages", "无法打开文件!!"),
    QT_TRANSLATE_NOOP("Messages", "无法打开文件!!\n(每行须以 CR LF 结束)"),
    QT_TRANSLATE_NOOP("Messages", "打开 / 新建文件失败!!"),
    QT_TRANSLATE_NOOP("Messages", "超时!!"),
    QT_TRANSLATE_NOOP("Messages", "通讯端口无法连通!!"),
    QT_TRANSLATE_NOOP("Messages", "完成： 共接收 %1 笔数据. \n立即浏览接收到的数据吗??"),
    QT_TRANSLATE_NOOP("Messages", "没有接收到任何数据!!"),
    QT_TRANSLATE_NOOP("Messages", "写入数据文件失败, 接收的数据没有保存!!"),
    QT_TRANSLATE_NOOP("Messages", "连接端口已断开!!"),
};

QString Lookup(const QString& text) {
    return QCoreApplication::translate(kContext, text.toUtf8().constData());
}

}  // namespace

QString TranslateCoreText(const std::string& text) {
    const QString source = QString::fromStdString(text);
    const QString exact = Lookup(source);
    if (exact != source) {
        return exact;
    }
    // Numbers inside the text, as %1, %2, ...
    static const QRegularExpression number(QStringLiteral("\\d+"));
    QStringList numbers;
    QString pattern;
    qsizetype from = 0;
    for (auto it = number.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        numbers << m.captured();
        pattern += source.mid(from, m.capturedStart() - from);
        pattern += QStringLiteral("%%1").arg(numbers.size());
        from = m.capturedEnd();
    }
    if (!numbers.isEmpty() && numbers.size() <= 9) {
        pattern += source.mid(from);
        QString translated = Lookup(pattern);
        if (translated != pattern) {
            for (const QString& n : numbers) {
                translated = translated.arg(n);
            }
            return translated;
        }
    }
    // A text that starts with a file's name on its own line: the rest as %1's text.
    const qsizetype marker = source.indexOf(QStringLiteral(" 已存在。"));
    if (marker > 0) {
        const QString translated = Lookup(QStringLiteral("%1") + source.mid(marker));
        if (translated != QStringLiteral("%1") + source.mid(marker)) {
            return translated.arg(source.left(marker));
        }
    }
    // A message over several lines (a text, then a file's name and the system's reason): each
    // line on its own; the name and the reason stay as they are.
    if (source.contains(QLatin1Char('\n'))) {
        QStringList lines = source.split(QLatin1Char('\n'));
        for (QString& line : lines) {
            line = TranslateCoreText(line.toStdString());
        }
        return lines.join(QLatin1Char('\n'));
    }
    return source;
}

}  // namespace agk36::shell
