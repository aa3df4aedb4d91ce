// The report pages' buttons: preview a report, open the saved image.
#include "mainwindow/mainwindow.h"

// ---- Personality report page ----

void MainWindow::cmdView_Click() {}

void MainWindow::cmdREP_Click() {}

void MainWindow::cmdRST_Click() {}

// ---- Work Values report page ----

void MainWindow::XpBs2_Click() {}

void MainWindow::XpBs4_Click() {}
