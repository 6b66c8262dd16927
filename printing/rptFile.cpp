// The report file: reading and writing the pages of a TReportDocument. The layout is described in
// the README ("Report files"). Every count and length is checked against the bytes that are left
// before anything is allocated or read, and a CRC-32 over the whole file catches damage that would
// still parse.
#include "printing/rptDocument.h"

#include "printing/rptError.h"

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QtEndian>
#include <array>
#include <cstring>

namespace {

constexpr char kMagic[8] = {'R', 'o', 'v', 'R', 'p', 't', '\x1a', '\n'};
constexpr uint16_t kVersion = 1;
constexpr qint64 kLargestFile = qint64(1) << 30;
constexpr int32_t kSmallestPage = kReportUnitsPerInch;      // sides of a page: 1 inch ..
constexpr int32_t kLargestPage = 200 * kReportUnitsPerInch; // .. 200 inches
constexpr int32_t kFarthest = 1000 * kReportUnitsPerInch;   // any position, +-1000 inches
constexpr uint32_t kLongestText = 1u << 20;                 // bytes of one text item
constexpr uint32_t kLongestName = 255;                      // bytes of a font name
// Items of one page and of the whole file. A real page has a few hundred and the longest report
// of a full table some hundred thousand; each item takes about three times its bytes in memory,
// so without these a file within the size limit could take gigabytes.
constexpr uint32_t kMostItemsOnPage = 100000;
constexpr uint32_t kMostItemsInFile = 4000000;
// The least bytes an item or a page can take, to bound counts before reserving.
constexpr uint32_t kSmallestItem = 1 + 4 * 4 + 1;
constexpr uint32_t kSmallestPageBytes = 3 * 4;

uint32_t Crc32(const char* data, std::size_t size) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k)
        c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i)
    crc = table[(crc ^ static_cast<uint8_t>(data[i])) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

class TWriter {
public:
  QByteArray bytes;
  void Raw(const char* data, qsizetype size) { bytes.append(data, size); }
  template <typename T> void Int(T value) {
    char buf[sizeof(T)];
    qToLittleEndian(value, buf);
    Raw(buf, sizeof(T));
  }
  void Text32(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    Int<uint32_t>(static_cast<uint32_t>(utf8.size()));
    Raw(utf8.constData(), utf8.size());
  }
};

struct EDamaged {};
// More items than the reader takes: refused as too large.
struct ETooManyItems {};

// Reads the file image front to back; every read is checked against what is left.
class TReader {
public:
  TReader(const char* data, std::size_t size) : data(data), size(size) {}
  std::size_t Left() const { return size - pos; }
  template <typename T> T Int() {
    Need(sizeof(T));
    T value = qFromLittleEndian<T>(data + pos);
    pos += sizeof(T);
    return value;
  }
  int32_t Position() {
    const int32_t v = Int<int32_t>();
    if (v < -kFarthest || v > kFarthest)
      throw EDamaged{};
    return v;
  }
  QString Text(uint32_t length, uint32_t longest) {
    if (length > longest)
      throw EDamaged{};
    Need(length);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(data + pos, length));
    if (decoder.hasError())
      throw EDamaged{};
    pos += length;
    return text;
  }
  // A count of things of at least `smallest` bytes each that must still fit in the file.
  uint32_t Count(uint32_t smallest) {
    const uint32_t n = Int<uint32_t>();
    if (n > Left() / smallest)
      throw EDamaged{};
    return n;
  }

private:
  void Need(std::size_t n) const {
    if (n > Left())
      throw EDamaged{};
  }
  const char* data;
  std::size_t size;
  std::size_t pos = 0;
};

TReportItem ReadItem(TReader& in, int fontCount) {
  TReportItem item;
  const uint8_t kind = in.Int<uint8_t>();
  switch (kind) {
  case uint8_t(TReportItemKind::Text): {
    item.kind = TReportItemKind::Text;
    item.x = in.Position();
    item.y = in.Position();
    item.font = in.Int<uint16_t>();
    item.size = in.Int<uint16_t>();
    item.flags = in.Int<uint8_t>();
    if (item.font >= fontCount || item.size == 0 || (item.flags & ~kReportTextUnderline) != 0)
      throw EDamaged{};
    item.text = in.Text(in.Int<uint32_t>(), kLongestText);
    break;
  }
  case uint8_t(TReportItemKind::Line):
    item.kind = TReportItemKind::Line;
    item.x = in.Position();
    item.y = in.Position();
    item.x2 = in.Position();
    item.y2 = in.Position();
    item.size = in.Int<uint16_t>();
    break;
  case uint8_t(TReportItemKind::Shade):
    item.kind = TReportItemKind::Shade;
    item.x = in.Position();
    item.y = in.Position();
    item.x2 = in.Position();
    item.y2 = in.Position();
    item.shade = in.Int<uint8_t>();
    if (item.shade > 100 || item.x2 < item.x || item.y2 < item.y)
      throw EDamaged{};
    break;
  default:
    throw EDamaged{};
  }
  return item;
}

QString NameOf(const QString& path) {
  return QFileInfo(path).fileName();
}

QString TooLarge(const QString& path) {
  return QCoreApplication::translate("ERptError", "\"%1\" is too large for a report file.")
      .arg(NameOf(path));
}

} // namespace

uint32_t TReportDocument::FileChecksum(const char* data, std::size_t size) {
  return Crc32(data, size);
}

QByteArray TReportDocument::ToBytes() const {
  TWriter out;
  out.Raw(kMagic, sizeof kMagic);
  out.Int<uint16_t>(kVersion);
  out.Text32(title);
  out.Int<uint32_t>(static_cast<uint32_t>(fonts.size()));
  for (const QString& font : fonts) {
    const QByteArray utf8 = font.toUtf8();
    out.Int<uint16_t>(static_cast<uint16_t>(utf8.size()));
    out.Raw(utf8.constData(), utf8.size());
  }
  out.Int<uint32_t>(static_cast<uint32_t>(pages.size()));
  for (const TReportPage& page : pages) {
    out.Int<int32_t>(page.width);
    out.Int<int32_t>(page.height);
    out.Int<uint32_t>(static_cast<uint32_t>(page.items.size()));
    for (const TReportItem& item : page.items) {
      out.Int<uint8_t>(static_cast<uint8_t>(item.kind));
      out.Int<int32_t>(item.x);
      out.Int<int32_t>(item.y);
      switch (item.kind) {
      case TReportItemKind::Text:
        out.Int<uint16_t>(item.font);
        out.Int<uint16_t>(item.size);
        out.Int<uint8_t>(item.flags);
        out.Text32(item.text);
        break;
      case TReportItemKind::Line:
        out.Int<int32_t>(item.x2);
        out.Int<int32_t>(item.y2);
        out.Int<uint16_t>(item.size);
        break;
      case TReportItemKind::Shade:
        out.Int<int32_t>(item.x2);
        out.Int<int32_t>(item.y2);
        out.Int<uint8_t>(item.shade);
        break;
      }
    }
  }
  out.Int<uint32_t>(Crc32(out.bytes.constData(), static_cast<std::size_t>(out.bytes.size())));
  return out.bytes;
}

// Parses a file image; EDamaged for anything that is not a whole, consistent report file of a
// version this program reads. `path` only names the file in messages.
static TReportDocument Parse(const QByteArray& bytes, const QString& path) {
  const std::size_t size = static_cast<std::size_t>(bytes.size());
  if (size < sizeof kMagic + 2 || std::memcmp(bytes.constData(), kMagic, sizeof kMagic) != 0)
    throw ERptError(
        QCoreApplication::translate("ERptError", "\"%1\" is not a report file.").arg(NameOf(path)));
  const uint16_t version = qFromLittleEndian<uint16_t>(bytes.constData() + sizeof kMagic);
  // One arg() for both: a per cent sign in the file name must not take the version number.
  if (version != kVersion)
    throw ERptError(QCoreApplication::translate("ERptError",
                                                "\"%1\" is a report file of a version this "
                                                "program cannot read (version %2).")
                        .arg(NameOf(path), QString::number(version)));
  const QString damaged =
      QCoreApplication::translate("ERptError", "The report file \"%1\" is damaged or incomplete.")
          .arg(NameOf(path));
  if (size < sizeof kMagic + 2 + 4 || Crc32(bytes.constData(), size - 4) !=
                                          qFromLittleEndian<uint32_t>(bytes.constData() + size - 4))
    throw ERptError(damaged);

  TReportDocument doc;
  try {
    TReader in(bytes.constData() + sizeof kMagic + 2, size - sizeof kMagic - 2 - 4);
    doc.SetTitle(in.Text(in.Int<uint32_t>(), kLongestText));
    const uint32_t fontCount = in.Count(2);
    if (fontCount > 0xFFFF)
      throw EDamaged{};
    for (uint32_t i = 0; i < fontCount; ++i) {
      const QString name = in.Text(in.Int<uint16_t>(), kLongestName);
      if (name.isEmpty() || doc.Fonts().contains(name))
        throw EDamaged{};
      doc.FontIndex(name);
    }
    const uint32_t pageCount = in.Count(kSmallestPageBytes);
    auto& pages = doc.Pages();
    pages.reserve(pageCount);
    uint32_t itemsSoFar = 0;
    for (uint32_t p = 0; p < pageCount; ++p) {
      TReportPage page;
      page.width = in.Int<int32_t>();
      page.height = in.Int<int32_t>();
      if (page.width < kSmallestPage || page.height < kSmallestPage || page.width > kLargestPage ||
          page.height > kLargestPage)
        throw EDamaged{};
      const uint32_t itemCount = in.Count(kSmallestItem);
      if (itemCount > kMostItemsOnPage || itemCount > kMostItemsInFile - itemsSoFar)
        throw ETooManyItems{};
      itemsSoFar += itemCount;
      page.items.reserve(itemCount);
      for (uint32_t i = 0; i < itemCount; ++i)
        page.items.push_back(ReadItem(in, static_cast<int>(fontCount)));
      pages.push_back(std::move(page));
    }
    if (in.Left() != 0)
      throw EDamaged{};
  } catch (const EDamaged&) {
    throw ERptError(damaged);
  } catch (const ETooManyItems&) {
    throw ERptError(TooLarge(path));
  }
  return doc;
}

TReportDocument TReportDocument::FromBytes(const QByteArray& bytes) {
  return Parse(bytes, QStringLiteral("report"));
}

TReportDocument TReportDocument::Load(const QString& path) {
  const QFileInfo info(path);
  QFile file(path);
  if (!info.exists() || !info.isFile() || !file.open(QIODevice::ReadOnly))
    throw ERptError(
        QCoreApplication::translate("ERptError", "Cannot open the report file \"%1\": %2")
            .arg(QDir::toNativeSeparators(path),
                 !info.exists()
                     ? QCoreApplication::translate("ERptError", "the file does not exist.")
                 : !info.isFile() ? QCoreApplication::translate("ERptError", "it is not a file.")
                                  : file.errorString()));
  if (file.size() > kLargestFile)
    throw ERptError(TooLarge(path));
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError)
    throw ERptError(
        QCoreApplication::translate("ERptError", "Cannot read the report file \"%1\": %2")
            .arg(NameOf(path), file.errorString()));
  return Parse(bytes, path);
}

void TReportDocument::Save(const QString& path) const {
  const QByteArray bytes = ToBytes();
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw ERptError(
        QCoreApplication::translate("ERptError", "Cannot write the report file \"%1\": %2")
            .arg(QDir::toNativeSeparators(path), file.errorString()));
}
