/*
 * Reads a page into a tree of nodes and searches it. The whole tree is built first, under a
 * nameless root that stands for no element. The searches then go depth first in page order and
 * look only below the node they are called on. Nodes are returned as plain pointers into the tree,
 * so the root's shared pointer must outlive them.
 */
#include "htmltree.h"

#include <QXmlStreamReader>

// Compares whole words: a class attribute of "row total" has total but not tot.
bool HtmlNode::hasClass(const QString& className) const {
    return attributes.value(QStringLiteral("class")).split(u' ').contains(className);
}

QList<const HtmlNode*> HtmlNode::all(const QString& elementName, const QString& className) const {
    QList<const HtmlNode*> found;
    for (const auto& child : children) {
        if (child->name == elementName && (className.isEmpty() || child->hasClass(className)))
            found.append(child.get());
        found.append(child->all(elementName, className));
    }
    return found;
}

const HtmlNode* HtmlNode::byId(const QString& id) const {
    for (const auto& child : children) {
        if (child->attributes.value(QStringLiteral("id")) == id)
            return child.get();
        if (const HtmlNode* inside = child->byId(id))
            return inside;
    }
    return nullptr;
}

// A null result from a child means no match, and the search moves on to the next sibling.
QString HtmlNode::textOf(const QString& className) const {
    for (const auto& child : children) {
        if (child->hasClass(className))
            return child->text.trimmed();
        const QString inside = child->textOf(className);
        if (!inside.isNull())
            return inside;
    }
    return QString();
}

std::shared_ptr<HtmlNode> ReadHtmlTree(const QByteArray& page, QString* error) {
    QXmlStreamReader reader(page);
    auto root = std::make_shared<HtmlNode>();
    // The innermost open element is last; its parent's child list owns it, so raw pointers suffice
    // here.
    QList<HtmlNode*> open{root.get()};
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            auto node = std::make_shared<HtmlNode>();
            node->name = reader.name().toString();
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                node->attributes.insert(attribute.name().toString(), attribute.value().toString());
            open.last()->children.append(node);
            open.append(node.get());
        } else if (reader.isEndElement()) {
            open.removeLast();
        } else if (reader.isCharacters()) {
            // Every open element gets the text, so a p holding "a" and then a b with "c" ends up
            // with "ac".
            for (HtmlNode* node : open)
                node->text += reader.text();
        }
    }
    // An error also ends the loop, so the partial tree is dropped here; `error` must not be null.
    if (reader.hasError()) {
        *error = reader.errorString() + QStringLiteral(" at line %1").arg(reader.lineNumber());
        return {};
    }
    return root;
}
