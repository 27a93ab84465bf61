// The PDF side of PdfTextMap: qpdf reads the document, hands over each font's ToUnicode map
// and writes the document back with its cross-reference table rebuilt.

#include "pdftextmap.h"

// Only the std::shared_ptr interface of qpdf, none of its old PointerHolder.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <set>

namespace PdfTextMap {

bool rewritePdf(QByteArray &pdf, const Remap &remap, QString *error)
{
    try {
        QPDF doc;
        doc.setSuppressWarnings(true);
        doc.processMemoryFile("document", pdf.constData(), size_t(pdf.size()));
        bool changed = false;
        std::set<QPDFObjGen> done; // a map shared by several fonts is rewritten once
        for (QPDFObjectHandle object : doc.getAllObjects()) {
            if (!object.isDictionary() || !object.hasKey("/ToUnicode"))
                continue;
            QPDFObjectHandle map = object.getKey("/ToUnicode");
            if (!map.isStream() || !done.insert(map.getObjGen()).second)
                continue;
            const std::shared_ptr<Buffer> data = map.getStreamData(qpdf_dl_generalized);
            const QByteArray before(reinterpret_cast<const char *>(data->getBuffer()),
                                    qsizetype(data->getSize()));
            QByteArray after = before;
            if (!rewriteCMap(after, remap) || after == before)
                continue; // a map we cannot read stays as the writer made it
            map.replaceStreamData(std::string(after.constData(), size_t(after.size())),
                                  QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
            changed = true;
        }
        if (!changed)
            return true;
        QPDFWriter writer(doc);
        writer.setOutputMemory();
        writer.setDecodeLevel(qpdf_dl_none); // the other streams stay as they are
        writer.setCompressStreams(true);
        writer.write();
        const std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
        pdf =
            QByteArray(reinterpret_cast<const char *>(out->getBuffer()), qsizetype(out->getSize()));
        return true;
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromLocal8Bit(e.what());
        return false;
    }
}

} // namespace PdfTextMap
