// Relaxes the document's domain to itself, as sites still do to reach their
// own subdomains, then runs `then`. With way 'blank' or 'srcdoc' it uses the
// engine's own setter, taken from a fresh child frame of its own (an
// about:blank one at once, a srcdoc one once it has loaded); otherwise plain
// assignment.
window.relaxDomain = function (way, then) {
  'use strict';
  if (way !== 'blank' && way !== 'srcdoc') {
    document.domain = document.domain;
    then();
    return;
  }
  const child = document.createElement('iframe');
  const relax = () => {
    try {
      Object.getOwnPropertyDescriptor(child.contentWindow.Document.prototype, 'domain').set.call(document,
                                                                                                 document.domain);
      console.log('setter:called');
    } catch (e) {
      console.log('setter:failed');
    }
    then();
  };
  if (way === 'srcdoc') {
    child.srcdoc = '<p>child</p>';
    child.addEventListener('load', relax, { once: true });
  }
  document.body.appendChild(child);
  if (way === 'blank')
    relax();
};
