// The windows library; its windows come with the main window.
namespace tav {
void uiLibraryAnchor() {}
} // namespace tav
