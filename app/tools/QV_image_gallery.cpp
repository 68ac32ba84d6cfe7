// app/tools/QV_image_gallery.cpp - the image gallery: the files collected, their thumbnails, menus and events.
#include "app/tools/QV_image_gallery.h"

#include <chrono>
#include <unordered_map>

#include "app/model/PC_record_constants.h"
#include "app/model/record_slots.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"
#include "app/services/frame_metrics.h"
#include "app/tools/PV_image_viewer.h"
#include "platform/event/event_queue.h"
#include "platform/io/file.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;

namespace {

// User line 1 of a computer-file record, the file name relative to MEDIA; null when absent or
// empty.
CharArray fileNameOf(const PA& r) {
    if (r.type != PC::COMPUTERFILE || !r.user || r.user->size() <= rec::computerfile::user::FILE_NAME) return CharArray();
    CharArray name = r.user->get(rec::computerfile::user::FILE_NAME);
    return name.isNull() || name.length() == 0 ? CharArray() : name;
}

// The short reason for a picture that is not shown, from the platform's load failure.
std::string shortReason(const std::string& failure) {
    if (failure.find("No such file") != std::string::npos) return "missing";
    if (failure.find("too large") != std::string::npos) return "too large";
    return "unreadable";
}

}  // namespace

QV::QV(int id, bool viewonly)
    : ToolWindow(id, numberedTitle(id, String("Image Gallery")), ToolClose::Dispose), viewonly_(viewonly) {
    using M = FrameMetrics;
    title_ = getTitle();
    menu1_ = addMenu(String("View"), u'V');
    m1Arrange_ = addItem(*menu1_, String("Arrange images"), u'A', this);
    m1View_ = addItem(*menu1_, String("View Selected Image..."), u'S', this);
    endMenus();

    useColumnLayout(0);
    AA* con = rp()->getContentPane();
    ca1_ = make<CA>(make<LE>(0, false));
    ca1_->setBorder(String(), AA::EMPTY, 0, M::GAP6, M::GAP6, M::GAP6, M::GAP6);
    cl1_ = make<CL>(String("File: "));
    cl2_ = make<CL>(String("Current Selection: "));
    ca1_->add(cl1_, Constraint("P"));
    ca1_->add(cl2_, Constraint("P"));
    con->add(ca1_, Constraint("P"));
    qu_ = make<QU>();
    em_ = make<EM>(qu_, true, true);
    con->add(em_, Constraint("G"));
    finishFrame(true);
}

QV::~QV() {
    if (persons_) persons_->removePersonReceiver(this);
}

Ref<QV> QV::startAlone() {
    auto qv = make<QV>(1, false);
    qv->setDefaultSize();
    qv->centreOnScreen();
    qv->showLater();
    return qv;
}

void QV::setFile(const Ref<PL>& store) {
    if (persons_) persons_->removePersonReceiver(this);
    persons_ = store;
    currentPA_ = nullptr;
    if (persons_) persons_->addPersonReceiver(this);
    setTitle(title_);
    setText();
    setList();
}

void QV::setCurrentPerson(const Ref<PA>& record) {
    if (record == currentPA_) return;
    currentPA_ = record;
    setText();
    setList();
}

void QV::closeWindow() {
    setVisible(false);
    setFile(nullptr);
    dispose();
}

void QV::setText() {
    std::string file = persons_ ? persons_->getFileName().toUtf8() : std::string("(none)");
    cl1_->setText(String("File:  " + file));
    std::string sel = "Whole File";
    if (currentPA_ && persons_) {
        wbz_.reset();
        sel = String::fromChars(PA::getHeader(*persons_, currentPA_.get(), wbz_)).toUtf8();
    }
    cl2_->setText(String("Current Selection:  " + sel));
    cl1_->repaintDirect();
    cl2_->repaintDirect();
}

void QV::collect(std::vector<int>& out) {
    if (!persons_) return;
    PL& pl = *persons_;
    if (!currentPA_) {
        for (PL::IndexIterator it = pl.getIndexIterator(PC::COMPUTERFILE); it.hasNext();) {
            Ref<PA> r = it.next();
            if (r && !fileNameOf(*r).isNull()) out.push_back(r->iid);
        }
        return;
    }
    const BB& evid = *currentPA_->evidid;
    for (int i = 0; i < evid.size(); i++) {
        Ref<PA> ev = pl.get(evid.get(i));
        if (!ev) continue;
        // A private evidence record names its global record; a global one is its own.
        Ref<PA> global = ev->type == PC::GLOBALEVIDENCE ? ev : pl.get(ev->fwdiid);
        if (!global || global->type != PC::GLOBALEVIDENCE) continue;
        Ref<BB> files = global->peekIds(rec::globalevidence::slot::FILES);
        if (!files) continue;
        for (int k = 0; k < files->size(); k++) {
            Ref<PA> f = pl.get(files->get(k));
            if (f && !fileNameOf(*f).isNull()) out.push_back(f->iid);
        }
    }
}

GalleryThumbnails::Entry QV::thumbnail(const CharArray& name) {
    GalleryThumbnails::Entry e;
    e.xext = xext_;
    e.yext = yext_;
    Ref<RasterImage> pic;
    String path = PV::mediaPath(name);
    std::string shown = String::fromChars(name).toUtf8();
    if (path.isNull()) {
        e.reason = "outside MEDIA";
        e.failure = "QV refused " + shown + ": the name leads out of the media folder";
    } else {
        File f(path);
        if (f.exists()) {
            e.length = f.length();
            e.modified = f.lastModified();
        }
        try {
            cache_.countDecode();
            pic = RasterImage::read(path);
        } catch (const Error& err) {
            e.reason = shortReason(err.getMessage());
            e.failure = "QV cannot show " + shown + ": " + err.getMessage();
        }
    }
    if (!e.failure.empty()) RunLog::line(e.failure);
    int w = pic ? pic->getWidth() : 0, h = pic ? pic->getHeight() : 0;
    if (pic && w > 0 && h > 0) {
        Ref<RasterImage> thumb = RasterImage::create(xext_, yext_);
        Ref<Graphics> g = thumb->getGraphics();
        int x = 0, y = 0, tw = xext_ - 1, th = yext_ - 1;
        if (h > w) {
            tw = static_cast<int>(static_cast<float>(tw) * (static_cast<float>(w) / static_cast<float>(h)));
            x = (xext_ - tw) / 2;
        } else if (w > h) {
            th = static_cast<int>(static_cast<float>(th) * (static_cast<float>(h) / static_cast<float>(w)));
            y = (yext_ - th) / 2;
        }
        g->drawImage(pic, x, y, x + tw, y + th, 0, 0, w - 1, h - 1);
        g->dispose();
        pic->flush();
        e.thumb = thumb;
    } else if (e.reason.empty()) {
        e.reason = "unreadable";
    }
    return e;
}

Ref<Image> QV::imageOf(const GalleryThumbnails::Entry& e) {
    if (e.thumb) return e.thumb;
    for (auto& [reason, im] : notShown_)
        if (reason == e.reason) return im;
    Ref<RasterImage> thumb = RasterImage::create(xext_, yext_);
    Ref<Graphics> g = thumb->getGraphics();
    Ref<IH> ih = rp()->getIH();
    Font f = ih ? ih->getSystemFont() : getFont();
    g->setColor(Color(64, 64, 64));
    g->setFont(f);
    FontMetrics fm(f);
    int H = fm.getHeight();
    auto centred = [&](const std::string& text, int baseline) {
        String s(text);
        g->drawString(s, (xext_ - fm.stringWidth(s)) / 2, baseline);
    };
    centred("NOT", yext_ / 2 - H - 2);
    centred("FOUND", yext_ / 2 + 2);
    centred("(" + e.reason + ")", yext_ / 2 + 4 + H);
    g->dispose();
    notShown_.emplace_back(e.reason, thumb);
    return thumb;
}

const std::u16string& QV::keyOf(int i) {
    std::u16string& key = keys_[static_cast<size_t>(i)];
    if (key.empty()) {
        // Kept by the file's path (a name refused as leading out of MEDIA by the name itself),
        // worked out when the cell is first looked at.
        String path = PV::mediaPath(names_[i]);
        key = path.isNull() ? u'\0' + String::fromChars(names_[i]).str() : path.str();
    }
    return key;
}

const GalleryThumbnails::Entry* QV::lookUp(int i) {
    size_t k = static_cast<size_t>(i);
    const std::u16string& key = keyOf(i);
    const GalleryThumbnails::Entry* e = cache_.find(key, xext_, yext_);
    if (!e) {
        checked_[k] = 0;
        return nullptr;
    }
    if (checked_[k]) return e;
    // Once per rebuild: a file changed, added or removed since is read again.
    if (key[0] != u'\0') {
        File f{String(key)};
        bool exists = f.exists();
        int64_t length = exists ? f.length() : -1, modified = exists ? f.lastModified() : -1;
        if (length != e->length || modified != e->modified) {
            cache_.remove(key);
            return nullptr;
        }
    }
    if (!e->failure.empty()) RunLog::line(e->failure);
    checked_[k] = 1;
    reasons_[k] = e->reason;
    rebuildBytes_ += GalleryThumbnails::bytesOf(*e);
    return e;
}

const GalleryThumbnails::Entry* QV::makeEntry(int i) {
    size_t k = static_cast<size_t>(i);
    cache_.put(keyOf(i), thumbnail(names_[i]));
    const GalleryThumbnails::Entry* e = cache_.find(keyOf(i), xext_, yext_);
    if (!e) return nullptr;  // larger than the whole cache: never kept
    checked_[k] = 1;
    reasons_[k] = e->reason;
    rebuildBytes_ += GalleryThumbnails::bytesOf(*e);
    return e;
}

Array<Ref<Image>> QV::thumbnails() {
    int n = names_.length();
    Array<Ref<Image>> out(n);
    for (int i = 0; i < n; i++) out[i] = imageAt(i);
    return out;
}

Ref<Image> QV::imageAt(int i) {
    if (const GalleryThumbnails::Entry* e = lookUp(i)) return imageOf(*e);
    auto it = pinned_.find(i);
    return it == pinned_.end() ? nullptr : it->second;
}

void QV::setList() {
    rebuilds_++;
    generation_++;
    std::vector<int> ids;
    collect(ids);
    int n = static_cast<int>(ids.size());
    list_ = IntArray(n);
    names_ = Array<CharArray>(n);
    keys_.assign(static_cast<size_t>(n), std::u16string());
    for (int i = 0; i < n; i++) {
        list_[i] = ids[static_cast<size_t>(i)];
        Ref<PA> r = persons_->get(list_[i]);
        names_[i] = r ? fileNameOf(*r) : CharArray(0);
    }
    // With "Allow Cached Images" off nothing is kept from one rebuild to the next.
    if (!FrameSettings::options().cacheallowed) cache_.clear();
    if (xext_ != FrameMetrics::DPI) notShown_.clear();
    xext_ = yext_ = FrameMetrics::DPI;
    reasons_.assign(static_cast<size_t>(n), std::string());
    checked_.assign(static_cast<size_t>(n), 0);
    pinned_.clear();
    next_ = 0;
    rebuildBytes_ = 0;
    qu_->setData(list_, Array<Ref<Image>>(0), names_);
    qu_->setImageSource([this](int i) -> Ref<Image> {
        if (i < 0 || i >= names_.length()) return nullptr;
        if (Ref<Image> im = imageAt(i)) return im;
        post();  // a cell scrolled into view: made in the next slice
        return nullptr;
    });
    qu_->setSpacing(xext_, yext_, xext_ / 2, xext_ / 3);
    qu_->invalidate();
    em_->validate();
    posted_ = false;
    qu_->repaintDirect();
    if (n > 0) buildMore(generation_);
}

Rectangle QV::shownArea() {
    AA* portal = em_->getPortal();
    int w = portal ? portal->getWidth() : 0, h = portal ? portal->getHeight() : 0;
    if (w <= 0 || h <= 0 || qu_->getWidth() <= 0)
        return {0, 0, FrameMetrics::screenWidth, FrameMetrics::screenHeight};
    return {-qu_->getX(), -qu_->getY(), w, h};
}

bool QV::screenReady() {
    std::vector<int> cells;
    qu_->cellsIn(shownArea(), cells);
    for (int i : cells)
        if (!imageAt(i)) return false;
    return true;
}

void QV::post() {
    if (posted_ || names_.length() == 0) return;
    posted_ = true;
    // A timer two milliseconds on (at least one whole one), not a deferred call: the queue runs
    // dry in between, so what the last slice drew reaches the screen and waiting input comes
    // first.
    int generation = generation_;
    WeakRef<Object> self(this);
    EventQueue::getSystemEventQueue().scheduleTimer(2, [self, generation] {
        if (Ref<Object> o = self.lock()) static_cast<QV*>(o.get())->buildMore(generation);
    });
}

void QV::buildMore(int generation) {
    // A newer rebuild has replaced this one's collection: it stops here.
    if (generation != generation_) return;
    posted_ = false;
    // The pictures are read here on the event thread, a slice at a time, so that the window
    // shows and answers between slices: first the cells the window shows, then the others in
    // order while the cache holds this rebuild's thumbnails without dropping one of them.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(25);
    bool more = false, made = false;
    std::vector<int> cells;
    qu_->cellsIn(shownArea(), cells);
    // The thumbnails on screen are held here as well, so that a screen fuller than the cache
    // never makes its own cells again and again.
    std::unordered_map<int, Ref<Image>> pins;
    for (int i : cells) {
        if (const GalleryThumbnails::Entry* e = lookUp(i)) {
            pins[i] = imageOf(*e);
            continue;
        }
        if (auto it = pinned_.find(i); it != pinned_.end()) {
            pins[i] = it->second;
            continue;
        }
        if (std::chrono::steady_clock::now() >= until) {
            more = true;
            break;
        }
        if (const GalleryThumbnails::Entry* e = makeEntry(i)) pins[i] = imageOf(*e);
        made = true;
    }
    pinned_ = std::move(pins);
    int n = names_.length();
    size_t one = GalleryThumbnails::kEntryCost + size_t(xext_) * size_t(yext_) * 4;
    while (!more && next_ < n) {
        if (lookUp(next_)) {
            next_++;
            continue;
        }
        if (rebuildBytes_ + one > cache_.bound()) {
            next_ = n;  // the rest are made when they come into view
            break;
        }
        if (std::chrono::steady_clock::now() >= until) {
            more = true;
            break;
        }
        makeEntry(next_++);
        made = true;
    }
    if (made) qu_->repaintDirect();
    if (more || next_ < n) post();
}

void QV::menuSignalled(Object* source, const String&) {
    if (source == m1Arrange_.get()) {
        qu_->invalidate();
        em_->validate();
        qu_->repaintDirect();
    } else if (source == m1View_.get()) {
        int i = qu_->getSelectedIndex();
        if (i >= 0 && i < names_.length()) PV::createInstance(names_[i]);
    }
}

void QV::personSelected(const PJ& e) {
    if (!persons_ || e.getSource() == this) return;
    Ref<PA> r = persons_->get(e.getId1());
    if (!r || (r->type != PC::PERSON && r->type != PC::COUPLE) || r == currentPA_) return;
    currentPA_ = r;
    setText();
    setList();
}

void QV::personChanged(const PJ& e) {
    if (!persons_ || e.getSource() == this) return;
    Ref<PA> r = persons_->get(e.getId1());
    if (!r || r->type != PC::COMPUTERFILE) return;
    // A file record shown here that names another file now (a save moved its picture out of
    // the temporary folder, or an editor changed its name): its cells show and open that file.
    CharArray name = fileNameOf(*r);
    if (name.isNull()) name = CharArray(0);
    for (int i = 0; i < list_.length(); i++) {
        if (list_[i] != r->iid || String::fromChars(names_[i]) == String::fromChars(name)) continue;
        size_t k = static_cast<size_t>(i);
        names_[i] = name;
        keys_[k].clear();
        checked_[k] = 0;
        reasons_[k].clear();
        pinned_.erase(i);
    }
    qu_->namesChanged();
    qu_->invalidate();
    em_->validate();
    qu_->repaintDirect();
}

}  // namespace stirpola
