"""One layout description per page of Option. ``all_pages(kit)`` lists them
in the order the contact sheet shows them."""
from . import (key_command, key_functions, macro_manager, main_window, mouse_functions,
               mouse_picture, program_chooser, rename, restore, settings, speed, start, system,
               tab_bars)
from .slider_thumbs import thumb_files


__all__ = ['all_pages', 'thumb_files']


def all_pages(kit):
    return [
        main_window.page(kit),
        mouse_picture.page(kit),
        tab_bars.no_button_page(kit),
        tab_bars.button_page(kit),
        start.page(kit),
        speed.page(kit),
        system.page(kit),
        mouse_functions.page(kit),
        key_command.page(kit),
        macro_manager.page(kit),
        key_functions.page(kit),
        settings.page(kit),
        program_chooser.page(kit),
        rename.page(kit),
        restore.page(kit),
    ]
