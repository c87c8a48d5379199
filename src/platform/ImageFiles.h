// Pictures read from files, decoded once for each version of a file. Only
// platform sources include this header.
#pragma once

#include <QImage>

#include <string>

// The picture in the file (any type the codecs know, by content whatever the
// extension) as 32-bit RGB; a null image when the file is missing or not a
// picture. A file whose size, times and inode are as at the last read is not
// decoded again.
QImage ReadPictureFile(const std::string& localPath);
