#pragma once

#include <QWidget>

// The landscape print page of the Work Values report: the report's content
// in its own layout. Built, filled and printed for one print, never shown.
class WorkValuesPrintPage : public QWidget {
    Q_OBJECT
public:
    explicit WorkValuesPrintPage(QWidget *parent = nullptr);

public slots:
    void Form_Load();
    // One landscape page on the printer; false when printing failed.
    bool print();
};
