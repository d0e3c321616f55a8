// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/qt/app_identity.h"

#include <QDir>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <utility>
#include <vector>

namespace ostaveen::qt {

namespace {

struct IconFile {
  QSize Size;
  QString Path;
};

// The icon's files, each read only when a pixmap of it is asked for. The window hands its icon
// to the window system once, when it is first shown; holding every size decoded, as an icon
// made of its files does, would keep a third of a megabyte for the whole game.
class IconFiles : public QIconEngine {
 public:
  explicit IconFiles(std::vector<IconFile> files) : files_(std::move(files)) {}

  QIconEngine* clone() const override { return new IconFiles(files_); }
  QString key() const override { return QStringLiteral("ostaveen-icon-files"); }
  bool isNull() override { return files_.empty(); }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const IconFile& f : files_) sizes.push_back(f.Size);
    return sizes;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const IconFile* f = Best(size);
    return f ? Fitted(*f, size) : QSize();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const IconFile* f = Best(size);
    if (!f) return {};
    // Read as an image: a pixmap read from a file would stay in Qt's pixmap cache.
    QPixmap pixmap = QPixmap::fromImage(QImage(f->Path));
    const QSize fitted = Fitted(*f, size);
    if (!pixmap.isNull() && pixmap.size() != fitted)
      pixmap = pixmap.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return pixmap;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

 private:
  static bool Covers(QSize file, QSize size) {
    return file.width() >= size.width() && file.height() >= size.height();
  }
  // The smallest file that covers `size`, else the largest.
  const IconFile* Best(QSize size) const {
    const IconFile* best = nullptr;
    for (const IconFile& f : files_) {
      if (!best) {
        best = &f;
        continue;
      }
      const bool covers = Covers(f.Size, size), bestCovers = Covers(best->Size, size);
      if (covers != bestCovers) {
        if (covers) best = &f;
      } else if (covers == (f.Size.width() < best->Size.width())) {
        best = &f;
      }
    }
    return best;
  }
  // Never larger than the file: a small file is not blown up.
  static QSize Fitted(const IconFile& f, QSize size) {
    return Covers(size, f.Size) ? f.Size : f.Size.scaled(size, Qt::KeepAspectRatio);
  }

  std::vector<IconFile> files_;
};

}  // namespace

// The resources hold the theme's own layout: /icons/hicolor/NxN/apps/ID.png. The size folders
// are listed without a name filter: a filter is a pattern, and matching it would load and set up
// a whole regular expression engine for the window's lifetime, for seven file names. A file's
// size comes from its header alone.
QIcon GameIcon() {
  const QString root = QStringLiteral(":/icons/hicolor/");
  const QString file = QStringLiteral("/apps/") + QString::fromLatin1(kApplicationId) + ".png";
  std::vector<IconFile> files;
  for (const QString& size : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QString path = root + size + file;
    if (!QFile::exists(path)) continue;
    const QSize pixels = QImageReader(path).size();
    if (pixels.isValid() && !pixels.isEmpty()) files.push_back(IconFile{pixels, path});
  }
  return QIcon(new IconFiles(std::move(files)));
}

}  // namespace ostaveen::qt
