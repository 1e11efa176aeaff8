// Writes the background picture and the icon as PNG files into a folder,
// to look at them.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "assets/pictures.h"

// Draws both pictures in memory, then saves each as a PNG in the folder named by the sole argument
// and prints its path; wrong usage exits with 2, the first folder or write failure with 1.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  // Must precede the application object, which picks its platform plugin while being constructed;
  // offscreen needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.exists() && !QDir().mkpath(folder.path())) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  const struct {
    const char* name;
    QImage picture;
  } pictures[] = {{"background.png", tavro::makeBackgroundPicture()}, {"icon.png", tavro::makeIcon()}};
  for (const auto& [name, picture] : pictures) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (!picture.save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
    std::printf("%s\n", qPrintable(path));
  }
  return 0;
}
