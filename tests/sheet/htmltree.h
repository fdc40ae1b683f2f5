#pragma once
// The sheet's HTML read as a tree of elements, to find its figures by the
// ids and classes the page gives them. The page is written well-formed, so
// the XML reader of Qt Core reads it; a page it cannot read fails the test.
#include <QHash>
#include <QList>
#include <QString>
#include <memory>

struct HtmlNode {
    QString name;
    QHash<QString, QString> attributes;
    QString text; // the text of the element and of everything inside it
    QList<std::shared_ptr<HtmlNode>> children;

    bool hasClass(const QString& className) const;
    // Elements at any depth below this one.
    QList<const HtmlNode*> all(const QString& elementName, const QString& className = {}) const;
    const HtmlNode* byId(const QString& id) const;
    // The text of the first element with the class below this one, trimmed.
    QString textOf(const QString& className) const;
};

// Empty pointer and `error` set when the page is not well formed.
std::shared_ptr<HtmlNode> ReadHtmlTree(const QByteArray& page, QString* error);
