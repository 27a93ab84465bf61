/*
 * Turns one drawn PDF into a longer one by writing its objects out by hand. Layout reads the
 * source with qpdf and keeps each object's text except the pages and the page-tree root. Each
 * output page is a new object that copies one source page dictionary, so its content streams and
 * fonts are shared by reference. write() streams everything to a QIODevice in two passes over
 * Layout::object(), one for the bodies and one for the cross-reference offsets, so nothing is kept
 * per page.
 */
#include "pdfpagerepeat.h"

#include <QIODevice>

// Only the std::shared_ptr interface of qpdf, none of its old PointerHolder.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <algorithm>
#include <exception>
#include <map>
#include <stdexcept>

namespace PdfPageRepeat {

namespace {

// Pages under one node of the page tree: readers find a page without scanning a long list.
constexpr qint64 PagesPerNode = 256;

QByteArray bytesOf(const std::string &s)
{
    return QByteArray(s.data(), qsizetype(s.size()));
}

// A reference to object `number` at generation 0, the only generation written: ref(12) is "12 0
// R".
QByteArray ref(qint64 number)
{
    return QByteArray::number(number) + " 0 R";
}

// The document laid out for writing: the objects of the source as they are (but its pages and
// the root of its page tree), then one object per page, then the nodes of the page tree.
class Layout
{
public:
    Layout(const QByteArray &pdf, qint64 count, const PageAt &at) : m_count(count), m_at(at)
    {
        m_doc.setSuppressWarnings(true);
        // Throws on a PDF qpdf cannot read; write() catches it and reports the message.
        m_doc.processMemoryFile("document", pdf.constData(), size_t(pdf.size()));
        QPDFObjectHandle catalog = m_doc.getRoot();
        QPDFObjectHandle tree = catalog.getKey("/Pages");
        m_treeRoot = tree.getObjectID();
        // A /Pages dictionary written inline has no object number, and the new tree root must take
        // over that number because the catalog, copied as it is, refers to it.
        if (m_treeRoot <= 0)
            throw std::runtime_error("the page tree is not an object of its own");
        for (QPDFObjectHandle object : m_doc.getAllObjects()) {
            const int number = object.getObjectID();
            // New objects are numbered above this highest source number, even when that object is
            // later dropped.
            m_last = std::max<qint64>(m_last, number);
            if (object.isStream()) {
                QPDFObjectHandle dict = object.getDict();
                // Cross-reference and object streams are left out: the output has a plain xref
                // table, and the objects packed in object streams are written one by one.
                if (dict.getKey("/Type").isNameAndEquals("/XRef") ||
                    dict.getKey("/Type").isNameAndEquals("/ObjStm"))
                    continue;
                const std::shared_ptr<Buffer> raw = object.getRawStreamData();
                QPDFObjectHandle head = dict.shallowCopy();
                // The raw data keeps its filters, so the copied /Filter still applies; /Length is
                // set to the bytes actually written.
                head.replaceKey("/Length", QPDFObjectHandle::newInteger(qint64(raw->getSize())));
                m_objects[number] = bytesOf(head.unparse()) + "\nstream\n" +
                                    QByteArray(reinterpret_cast<const char *>(raw->getBuffer()),
                                               qsizetype(raw->getSize())) +
                                    "\nendstream";
            } else {
                m_objects[number] = bytesOf(object.unparseResolved());
            }
        }
        for (QPDFObjectHandle page : m_doc.getAllPages()) {
            // Each output page gets a new number, so the source page's number becomes a free
            // entry.
            m_objects.erase(page.getObjectID());
            QPDFObjectHandle dict = page.shallowCopy();
            dict.removeKey("/Parent");
            // /Parent goes because object() names the node; without "<<" the text can follow "<<
            // /Parent n 0 R" and still ends in ">>".
            m_pages.append(bytesOf(dict.unparse()).mid(2)); // without its opening "<<"
        }
        QPDFObjectHandle rootDict = tree.shallowCopy();
        for (const char *key : {"/Kids", "/Count", "/Parent"})
            rootDict.removeKey(key);
        // Whatever else the root holds, such as /Type, is kept; /Kids and /Count are written anew.
        m_treeRootRest = bytesOf(rootDict.unparse()).mid(2);
        m_objects.erase(m_treeRoot);
        m_catalog = catalog.getObjectID();
        QPDFObjectHandle info = m_doc.getTrailer().getKey("/Info");
        // The trailer names /Info by reference, so only an indirect one is carried over.
        m_info = info.isIndirect() ? info.getObjectID() : 0;
        m_version = bytesOf(m_doc.getPDFVersion());
    }

    // With m_last 10 and 600 pages: pages are 11..610, nodes 611..613, and size() is 614.
    qint64 size() const { return firstNode() + nodes(); } // objects 0 .. size()-1
    QByteArray header() const { return "%PDF-" + m_version + "\n%\xE2\xE3\xCF\xD3\n"; }
    QByteArray trailer(qint64 xrefAt) const
    {
        QByteArray t =
            "trailer\n<< /Size " + QByteArray::number(size()) + " /Root " + ref(m_catalog);
        if (m_info > 0)
            t += " /Info " + ref(m_info);
        return t + " >>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    }

    // Object `number` as written, or false for a free number.
    bool object(qint64 number, QByteArray *text) const
    {
        QByteArray body;
        // Tested first: the root's number lies within 1..m_last but was erased from m_objects.
        if (number == m_treeRoot) {
            body = "<< /Kids [";
            for (qint64 n = 0; n < nodes(); ++n)
                body += ' ' + ref(firstNode() + n);
            body += " ] /Count " + QByteArray::number(m_count) + m_treeRootRest;
        } else if (number <= m_last) {
            const auto it = m_objects.find(int(number));
            if (it == m_objects.end())
                return false;
            body = it->second;
        } else if (number < firstNode()) {
            // With m_last 10, object 311 is page index 300, and its node is 611 + 300 / 256 = 612.
            const qint64 index = number - firstPage();
            const int source = m_at(index);
            if (source < 0 || source >= m_pages.size())
                throw std::out_of_range("a page that the drawn document does not have");
            body = "<< /Parent " + ref(firstNode() + index / PagesPerNode) + m_pages.at(source);
        } else {
            // With 600 pages, object 613 is node 2: pages 512..599, Count 88.
            const qint64 node = number - firstNode();
            const qint64 from = node * PagesPerNode;
            const qint64 to = std::min(m_count, from + PagesPerNode);
            body = "<< /Type /Pages /Parent " + ref(m_treeRoot) + " /Count " +
                   QByteArray::number(to - from) + " /Kids [";
            for (qint64 i = from; i < to; ++i)
                body += ' ' + ref(firstPage() + i);
            body += " ] >>";
        }
        *text = QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
        return true;
    }

    bool isPage(qint64 number) const { return number >= firstPage() && number < firstNode(); }
    qint64 firstPage() const { return m_last + 1; }

private:
    qint64 firstNode() const { return firstPage() + m_count; }
    qint64 nodes() const { return (m_count + PagesPerNode - 1) / PagesPerNode; }

    QPDF m_doc;
    qint64 m_count;
    PageAt m_at;
    qint64 m_last = 0;
    qint64 m_treeRoot = 0;
    qint64 m_catalog = 0;
    qint64 m_info = 0;
    QByteArray m_version;
    QByteArray m_treeRootRest;
    std::map<int, QByteArray> m_objects;
    QList<QByteArray> m_pages;
};

} // namespace

bool write(const QByteArray &pdf, qint64 count, const PageAt &at, QIODevice &out, QString *error,
           const Progress &progress)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (count < 1)
        return fail(QStringLiteral("no pages"));
    try {
        const Layout layout(pdf, count, at);
        const auto put = [&out](const QByteArray &bytes) {
            return out.write(bytes) == bytes.size();
        };
        // The objects, then the cross-reference table: the offsets are counted again rather
        // than kept, one per page.
        QByteArray text;
        qint64 offset = layout.header().size();
        if (!put(layout.header()))
            return fail(out.errorString());
        // Object 0 heads the free list and is never written; free numbers are skipped here.
        for (qint64 n = 1; n < layout.size(); ++n) {
            if (!layout.object(n, &text))
                continue;
            if (!put(text))
                return fail(out.errorString());
            offset += text.size();
            const qint64 page = n - layout.firstPage();
            if (progress && layout.isPage(n) && (page + 1) % 1000 == 0)
                progress(page + 1, count);
        }
        if (progress)
            progress(count, count);
        const qint64 xrefAt = offset;
        QByteArray table =
            "xref\n0 " + QByteArray::number(layout.size()) + "\n0000000000 65535 f\r\n";
        // Each object is built again only to measure it, so `at` must give the same source page
        // for an index in both passes, or the offsets will not match the bytes written.
        qint64 at = layout.header().size();
        for (qint64 n = 1; n < layout.size(); ++n) {
            if (!layout.object(n, &text)) {
                table += "0000000000 00000 f\r\n";
            } else {
                // Every entry is exactly 20 bytes: 10 digits, space, 5 digits, space, letter, CR
                // LF.
                table += QByteArray::number(at).rightJustified(10, '0') + " 00000 n\r\n";
                at += text.size();
            }
            // Flushed past 64 KiB, so the table never holds more than about 3300 entries.
            if (table.size() > (1 << 16)) {
                if (!put(table))
                    return fail(out.errorString());
                table.clear();
            }
        }
        if (!put(table + layout.trailer(xrefAt)))
            return fail(out.errorString());
        return true;
    } catch (const std::exception &e) {
        // qpdf's parse errors and an out-of-range page index both end here.
        return fail(QString::fromLocal8Bit(e.what()));
    }
}

} // namespace PdfPageRepeat
