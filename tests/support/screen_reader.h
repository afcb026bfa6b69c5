// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QObject>

namespace kv::testing {

// Walks the accessibility tree from the application down, as a screen reader's bridge does:
// every node's id, name, role, state and place, its index in its parent, and each of its
// children. Gives what a reader would trip over: a node whose object is gone, an id that no
// longer leads back to its node, a child that does not name its parent.
inline std::vector<std::string> read_accessibility_tree() {
    std::vector<std::string> problems;
    auto describe = [](QAccessibleInterface* node) {
        QObject* object = node->object();
        return object == nullptr ? std::string("an interface without an object")
                                 : std::string(object->metaObject()->className()) + " " +
                                       object->objectName().toStdString();
    };
    std::vector<std::pair<QAccessibleInterface*, int>> to_read = {
        {QAccessible::queryAccessibleInterface(qApp), 0}};
    while (!to_read.empty()) {
        const auto [node, depth] = to_read.back();
        to_read.pop_back();
        if (node == nullptr) {
            continue;
        }
        if (!node->isValid()) {
            problems.push_back("an interface whose object is gone");
            continue;
        }
        const QAccessible::Id id = QAccessible::uniqueId(node);
        if (QAccessible::accessibleInterface(id) != node) {
            problems.push_back("the id of " + describe(node) + " leads elsewhere");
        }
        (void)node->text(QAccessible::Name);
        (void)node->text(QAccessible::Description);
        (void)node->role();
        (void)node->state();
        (void)node->rect();
        const int count = node->childCount();
        for (int i = 0; i < count && depth < 80; ++i) {
            QAccessibleInterface* child = node->child(i);
            if (child == nullptr) {
                continue;
            }
            if (!child->isValid()) {
                problems.push_back("child " + std::to_string(i) + " of " + describe(node) +
                                   " is gone");
                continue;
            }
            QAccessibleInterface* parent = child->parent();
            if (parent == nullptr || parent->object() != node->object()) {
                problems.push_back(describe(child) + " does not name " + describe(node) +
                                   " as its parent");
            } else if (parent->indexOfChild(child) != i) {
                problems.push_back(describe(child) + " is not where " + describe(node) +
                                   " says it is");
            }
            to_read.emplace_back(child, depth + 1);
        }
    }
    return problems;
}

}  // namespace kv::testing
