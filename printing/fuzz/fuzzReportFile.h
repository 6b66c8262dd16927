// Shared body of the report-file fuzz target and of the test that replays its corpus: arbitrary
// bytes are read as a report file, once as they are and once with a correct checksum, so that the
// checks behind the checksum are reached. Reading must end with the document or an ERptError, never
// a crash, a hang or another exception; a document read must be written back to the same bytes'
// meaning, and its pages must paint.
#pragma once

#include "printing/rptDocument.h"
#include "printing/rptError.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QtEndian>

// Reads the bytes; true when they made a document.
inline bool CheckReportBytes(const QByteArray& bytes, bool paint) {
  TReportDocument doc;
  try {
    doc = TReportDocument::FromBytes(bytes);
  } catch (const ERptError&) {
    return false;
  }
  if (!(TReportDocument::FromBytes(doc.ToBytes()) == doc))
    __builtin_trap();
  if (paint && doc.PageCount() > 0) {
    QImage image(64, 80, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int p = 0; p < doc.PageCount() && p < 4; ++p)
      doc.PaintPage(painter, p, QRectF(0, 0, 64, 80));
  }
  return true;
}

// The bytes with their last four replaced by the checksum of the rest.
inline QByteArray WithChecksum(QByteArray bytes) {
  if (bytes.size() < 4)
    return bytes;
  bytes.chop(4);
  char crc[4];
  qToLittleEndian(TReportDocument::FileChecksum(bytes.constData(), std::size_t(bytes.size())), crc);
  bytes.append(crc, 4);
  return bytes;
}

inline void CheckReportInput(const uint8_t* data, std::size_t size, bool paint) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  CheckReportBytes(bytes, paint);
  CheckReportBytes(WithChecksum(bytes), paint);
}
